/*
 * Opens a day-dependent dialog only while the clock has server time, and otherwise parks the
 * refused call for a retry. `show` keeps the call in `_reserveFunc` and the dialog in the
 * file-wide `waitingBox`. The alert's retry button sends a new request, and the clock's event then
 * repeats the call, shows the alert again or gives up. Each `show` begins with `stopWaiting`, so a
 * new dialog displaces whichever one was waiting.
 */
#include "cadenzo/desk/responseBoxes/BaseDailyResponseBox.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/desk/components/ActiveScreen.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/services/time/ServerTimeJuggler.h"

namespace cadenzo {

namespace {

/// The dialog that was last refused for want of a time. Nothing else owns it.
Ref<BaseDailyResponseBox> waitingBox;

bool isMenuShown() {
    const IBaseScreen* screen = activeScreen();
    return screen && screen->screenName() == "MainScreen";
}

// Rounds down to whole hours once there are 60 minutes: 9000 seconds are 150 minutes, which gives
// 2 hours. Less than one minute still reads as 1, so the text never says zero.
std::string durationText(double seconds) {
    const int minutes = toInt32(seconds / 60);
    if (minutes >= 60) {
        return fmt::format("{} {}", minutes / 60, Translation::_LOCALE_WORD_HOURS());
    }
    if (minutes > 0) {
        return fmt::format("{} {}", minutes, Translation::_LOCALE_WORD_MINUTES());
    }
    return "1 " + Translation::_LOCALE_WORD_MINUTE();
}

} // namespace

BaseDailyResponseBox::BaseDailyResponseBox(ServerTimeJuggler* timeJuggler, DefaultTemplate* prototype,
                                           GUIDesigner* designer)
    : BaseResponseBox(prototype, designer), _timeJuggler(timeJuggler) {
    // With no server time yet this stores the field's own starting value, 0; `show` reads the
    // clock again before it opens.
    bufferLocalTime();
}

BaseResponseBox* BaseDailyResponseBox::show(bool isModal, const DisplayObjectFactory& customOverlayFactory) {
    stopWaiting();
    if (_timeJuggler->hasServerTimeUTC()) {
        bufferLocalTime();
        return BaseResponseBox::show(isModal, customOverlayFactory);
    }
    waitingBox = this;
    _reserveFunc = [=, this] { show(isModal, customOverlayFactory); };
    showServerFailureAlert();
    return nullptr;
}

double BaseDailyResponseBox::estimateLocalTime() const {
    return _timeJuggler->hasServerTimeUTC() ? _timeJuggler->estimateLocalTime() : _bufferLocalTime;
}

Ref<TextRenderer> BaseDailyResponseBox::createTimeUntilTmr(const std::string& additionalMsg) const {
    const std::string text = fmt::format("{}\n({} {})", additionalMsg, Translation::_LOCALE_MESSAGE_RENEW_AFTER(),
                                         durationText(ServerTimeJuggler::timeUntilNextDay(estimateLocalTime())));
    return GUIUtil::createGUIRenderer(verbatim(text), FontsManager::NORMAL_TEXT_FORMAT);
}

void BaseDailyResponseBox::stopWaiting() {
    // The exchange empties `waitingBox` first, while the local reference keeps the dialog alive
    // until its listeners and alert are dealt with.
    if (const auto box = std::exchange(waitingBox, nullptr)) {
        box->_timeJuggler->removeEventListeners({}, box);
        box->closeFailureAlert();
    }
}

void BaseDailyResponseBox::showServerFailureAlert() {
    closeFailureAlert();
    _failureAlert = GUIUtil::createAlertNoInternet(
        {}, {},
        {{GUIUtil::_LOCALE_LABEL_BACK()},
         {GUIUtil::_LOCALE_LABEL_RETRY(), tied(this, [this] { resendServerTimeRequestHandler(); })}});
}

void BaseDailyResponseBox::closeFailureAlert() {
    if (_failureAlert && _failureAlert->stage()) {
        _failureAlert->close();
    }
}

void BaseDailyResponseBox::resendServerTimeRequestHandler() {
    // Listening starts before the request goes out, so an answer that comes during `send` is heard
    // too.
    for (const char* type :
         {ServerTimeJuggler::EVENT_CONNECTION_SUCCESS, ServerTimeJuggler::EVENT_CONNECTION_FAILURE}) {
        _timeJuggler->addEventListener(type, this, &BaseDailyResponseBox::connectServerTimeHandler);
    }
    _timeJuggler->send();
}

void BaseDailyResponseBox::connectServerTimeHandler(Event& event) {
    if (!isMenuShown()) {
        stopWaiting();
    } else if (event.type == ServerTimeJuggler::EVENT_CONNECTION_FAILURE) {
        showServerFailureAlert();
    } else {
        // The call is moved out before it runs, because `show` may be refused again and then
        // assigns a new `_reserveFunc`.
        std::exchange(_reserveFunc, {})();
    }
}

} // namespace cadenzo
