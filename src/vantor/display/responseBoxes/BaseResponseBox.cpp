/*
 * Takes a dialog from the pop-up layer's entry to its removal. Showing and closing switch one
 * flag, and the removal may wait on the juggler until the hide animation ends. The response
 * handlers record in the template whether the user confirmed and only then close, so `onCloseFunc`
 * can already read the answer.
 */
#include "vantor/display/responseBoxes/BaseResponseBox.h"

#include "platform/display/Engine.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

BaseResponseBox::BaseResponseBox(DefaultTemplate* prototype, GUIDesigner* designer) {
    cloneTemplate(prototype, designer, "");
}

BaseResponseBox* BaseResponseBox::show(bool isModal, const DisplayObjectFactory& customOverlayFactory) {
    if (_hasShown) {
        return nullptr;
    }
    // Shown again during its hide animation, the dialog would otherwise be taken away by the
    // removal still waiting.
    if (_pendingRemoval) {
        mainJuggler()->remove(std::exchange(_pendingRemoval, nullptr));
    }
    _hasShown = true;
    setTouchable(true);
    PopUpManager::addPopUp(this, isModal, false,
                           customOverlayFactory ? customOverlayFactory : DefaultTheme::createPopUpOverlayFunc);
    invalidate();
    return this;
}

void BaseResponseBox::close() {
    if (!_hasShown) {
        return;
    }
    // Cleared before the callback runs: a nested `close` then returns at once, and a set flag
    // afterwards means that the callback has shown the dialog again.
    _hasShown = false;
    setTouchable(false);
    // A copy, because the callback may replace itself.
    if (const auto onClose = onCloseFunc) {
        try {
            onClose();
        } catch (...) {
            // Left on the layer, the dialog would block every touch and could never be closed.
            if (!_hasShown) {
                leavePopUpLayer();
            }
            throw;
        }
    }
    if (_hasShown) {
        // The callback has shown it again.
        return;
    }
    if (const double seconds = _template->startHideAnimation(); seconds > 0) {
        _pendingRemoval = mainJuggler()->delayCall(this, seconds, [this] { leavePopUpLayer(); });
    } else {
        leavePopUpLayer();
    }
}

void BaseResponseBox::leavePopUpLayer() {
    PopUpManager::removePopUp(this, disposeOnRemoved);
}

void BaseResponseBox::dispose() {
    // Removal from the layer may itself dispose the dialog, so a second entry must end here.
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    // An open dialog still gets its `onCloseFunc`. The removal below does not wait for the hide
    // animation.
    close();
    PopUpManager::removePopUp(this);
    TemplateOwner::dispose();
}

void BaseResponseBox::draw() {
    TemplateOwner::draw();
    _template->startShowAnimation();
}

void BaseResponseBox::rightButtonTriggerHandler() {
    _template->isRespRightTriggered = true;
    close();
}

void BaseResponseBox::leftButtonTriggerHandler() {
    remainButtonTriggerHandler();
}

void BaseResponseBox::remainButtonTriggerHandler() {
    _template->isRespRightTriggered = false;
    close();
}

Ref<ResponseData> BaseResponseBox::leftResponse(const UiText& label, Texture* texture) {
    return make<ResponseData>(texture, label, ResponseData::LEFT_RESPONSE_STYLE,
                              [this] { leftButtonTriggerHandler(); });
}

Ref<ResponseData> BaseResponseBox::rightResponse(const UiText& label, Texture* texture) {
    return make<ResponseData>(texture, label, ResponseData::RIGHT_RESPONSE_STYLE,
                              [this] { rightButtonTriggerHandler(); });
}

} // namespace vantor
