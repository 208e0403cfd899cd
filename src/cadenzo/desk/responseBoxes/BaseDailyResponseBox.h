#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace platform {
class Alert;
}

namespace vantor {
class ServerTimeJuggler;
}

namespace cadenzo {

/// A dialog that depends on what day it is, and so opens only while the clock knows the time.
///
/// Otherwise it offers a retry, and then waits for the clock's next reading. Only one dialog waits at a time, and it
/// gives up if the player has left the menu by then.
class BaseDailyResponseBox : public BaseResponseBox {
public:
    explicit BaseDailyResponseBox(ServerTimeJuggler* timeJuggler, DefaultTemplate* prototype = nullptr,
                                  GUIDesigner* designer = nullptr);

    /// Null when the clock has no time.
    BaseResponseBox* show(bool isModal = true, const DisplayObjectFactory& customOverlayFactory = {}) override;

protected:
    /// The clock's local time; while it is reading again, the time when the dialog opened.
    double estimateLocalTime() const;
    /// `additionalMsg` over a line that tells how long it is until tomorrow.
    Ref<TextRenderer> createTimeUntilTmr(const std::string& additionalMsg) const;

private:
    static void stopWaiting();

    void bufferLocalTime() { _bufferLocalTime = estimateLocalTime(); }
    void showServerFailureAlert();
    void closeFailureAlert();
    void resendServerTimeRequestHandler();
    void connectServerTimeHandler(Event& event);

    Ref<ServerTimeJuggler> _timeJuggler;
    double _bufferLocalTime = 0;
    /// The refused `show`, to be repeated.
    std::function<void()> _reserveFunc;
    Weak<Alert> _failureAlert;
};

} // namespace cadenzo
