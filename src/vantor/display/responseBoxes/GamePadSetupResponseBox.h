#pragma once

#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace platform {
class ItemRenderer;
class ToggleButton;
} // namespace platform

namespace vantor {

class GameInputRecord;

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
    struct Binding {
        std::string controlId;
        bool isInverted = false;
    };

    Ref<Object> createRow(const char* label, uint32_t gamePadId);
    Ref<ItemRenderer> itemRendererFactory();
    void triggerHandler(ItemRenderer* renderer, DisplayObject* accessory);
    void cancelEdit();
    void changeInputHandler(Event& event);

    std::string _id;
    GameInputRecord* _record;
    /// By `GamePad` function.
    std::map<uint32_t, Binding> _bindings;
    /// The button of the row that waits for a control, and that row's function.
    Weak<ToggleButton> _currentButton;
    uint32_t _currentFunction = 0;
};

} // namespace vantor
