#pragma once

#include "platform/display/Touch.h"
#include "vantor/game/controllers/BaseController.h"

namespace vantor {

/// Makes a display object a game key. With `canHold` the key is down from a touch's begin to its end; without, the
/// begin reports a one-shot release.
class TouchController : public BaseController {
public:
    TouchController(DisplayObject* displayObject, IKeyRecorder* recorder, std::uint32_t keycode, bool canHold = false,
                    bool initConnect = true);

protected:
    void startListening() override;
    void stopListening() override;

    virtual void touchHoverHandler(const Touch&) {}
    virtual void touchBeginHandler(const Touch& touch);
    virtual void touchStationaryHandler(const Touch&) {}
    virtual void touchMovedHandler(const Touch&) {}
    virtual void touchEndedHandler(const Touch& touch);

    Ref<DisplayObject> _displayObject;
    std::uint32_t _keycode;
    bool _canHold;

private:
    void onTouch(TouchEvent& event);
};

} // namespace vantor
