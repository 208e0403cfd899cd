#pragma once

#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopUpManager.h"

namespace platform {

/// A pop-up with a title, a message, an optional icon and buttons. A button runs its function and closes the alert.
class Alert : public Panel {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto HEADER_STYLE_NAME = "ui-alert-header";
    static constexpr auto MESSAGE_STYLE_NAME = "ui-alert-message";
    static constexpr auto BUTTON_GROUP_STYLE_NAME = "ui-alert-button-group";

    using Factory = std::function<Ref<Alert>()>;

    static Ref<Alert> show(std::string message, std::string title, ButtonList buttons, DisplayObject* icon = nullptr,
                           bool isModal = true, bool isCentered = true, const Factory& customAlertFactory = {},
                           const DisplayObjectFactory& customOverlayFactory = {});

    /// Dispatches "close", takes the alert off the stage and disposes it.
    void close();

    const std::string& message() const { return _message->text(); }
    void setMessage(std::string value);
    TextRenderer* messageTextRenderer() const { return _message; }
    DisplayObject* icon() const { return _icon; }
    void setIcon(DisplayObject* icon);
    const ButtonList& buttons() const { return _buttonGroup->dataProvider(); }
    void setButtons(ButtonList buttons);
    ButtonGroup* buttonGroup() const { return _buttonGroup; }
    /// Between icon and message.
    double gap() const { return _gap; }
    void setGap(double value) { change(_gap, value); }

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    Size arrangeViewPort(Size window) override;
    const char* headerStyleName() const override { return HEADER_STYLE_NAME; }

private:
    Ref<TextRenderer> _message;
    Ref<DisplayObject> _icon;
    Ref<ButtonGroup> _buttonGroup;
    double _gap = 0;
};

} // namespace platform
