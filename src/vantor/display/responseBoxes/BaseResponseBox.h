#pragma once

#include "platform/tween/Juggler.h"
#include "platform/ui/PopUpManager.h"
#include "vantor/display/components/RefreshLists.h"
#include "vantor/display/templates/TemplateOwner.h"

namespace vantor {

/// The base of every dialog: a pop-up that its template lays out, in the coordinates of the stage.
///
/// A subclass sets title and responses on `getTemplate()` in its constructor, and places its content in
/// `templateInitializeHandler`, which runs at the first show or validation.
class BaseResponseBox : public TemplateOwner<Control, DefaultTemplate>, public RefreshLists {
public:
    explicit BaseResponseBox(DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr);

    bool hasShown() const { return _hasShown; }
    /// Whether the confirming response closed it, the last time that a response did.
    bool isRightButtonTriggered() const { return _template->isRespRightTriggered; }

    /// On top of any open dialog. Answers null, and does nothing, when it is shown already.
    virtual BaseResponseBox* show(bool isModal = true, const DisplayObjectFactory& customOverlayFactory = {});
    /// Calls `onCloseFunc` while the dialog is still on the stage, and removes it after its hide animation.
    virtual void close();
    void dispose() override;

    /// Turn it off for a dialog that is shown again and again.
    bool disposeOnRemoved = true;
    std::function<void()> onCloseFunc;

protected:
    /// Plays the show animation, at every redraw of the dialog itself.
    void draw() override;

    /// Confirms and closes.
    virtual void rightButtonTriggerHandler();
    /// Cancels, by way of `remainButtonTriggerHandler`.
    virtual void leftButtonTriggerHandler();
    /// Closes without confirming.
    virtual void remainButtonTriggerHandler();

    /// Responses in the left or right style that run the left or right handler.
    Ref<ResponseData> leftResponse(const UiText& label, Texture* texture = nullptr);
    Ref<ResponseData> rightResponse(const UiText& label, Texture* texture = nullptr);

private:
    void leavePopUpLayer();

    bool _hasShown = false;
    bool _isDisposed = false;
    /// The removal that waits for the hide animation.
    Weak<DelayedCall> _pendingRemoval;
};

} // namespace vantor
