#pragma once

#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace platform {
class ItemRenderer;
class ToggleButton;
} // namespace platform

namespace vantor {

class GameInputRecord;
class IListItemData;

/// Lets the player assign the controls of one controller to the functions of a game pad: press a row's button, then
/// the control. Nothing is stored before "Save and Exit".
class GamePadSetupResponseBox : public BaseResponseBox {
public:
    /// Throws for a device that the input manager does not know. Texts left empty are the usual ones.
    explicit GamePadSetupResponseBox(std::string id, DefaultTemplate* prototype = nullptr,
                                     GUIDesigner* designer = nullptr, const UiText& title = {},
                                     const UiText& confirmButtonLabel = {}, const UiText& cancelButtonLabel = {});

    /// The rows' labels, from the top down.
    static std::vector<std::string> lblList();

    BaseResponseBox* show(bool isModal = true, const DisplayObjectFactory& customOverlayFactory = {}) override;
    void close() override;
    void templateInitializeHandler() override;

protected:
    void rightButtonTriggerHandler() override;

private:
    Ref<Object> createRow(const char* label);
    Ref<ItemRenderer> itemRendererFactory();
    /// What a row's button shows: the control bound to the row.
    Value accessoryLabelFunc(IListItemData* item);
    void triggerHandler(ItemRenderer* renderer, DisplayObject* accessory);
    void cancelEdit();
    void changeInputHandler(Event& event);

    std::string _id;
    GameInputRecord* _record;
    // By row label: the row's game-pad function, the control bound to it, and whether that axis runs backwards.
    std::map<std::string, uint32_t> lblToGamePad;
    std::map<std::string, std::string> lblToControlId;
    std::map<std::string, bool> lblToInvert;
    /// The button of the row that waits for a control, and that row's label.
    Weak<ToggleButton> _currentButton;
    std::string _currentLabel;
};

} // namespace vantor
