#pragma once

#include "cadenzo/desk/responseBoxes/IVisibleGift.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform

namespace vantor {
class QueuePropertyJuggler;
class SwapPropertyJuggler;
} // namespace vantor

namespace cadenzo {

/// Fills the screen with a gift that grows with each tap and bursts at the fourth. It cannot be left before that.
class OpenGiftResponseBox : public BaseResponseBox {
public:
    explicit OpenGiftResponseBox(IVisibleGift* giftCreator, DefaultTemplate* prototype = nullptr);

    /// Always over its own overlay.
    BaseResponseBox* show(bool isModal = true, const DisplayObjectFactory& customOverlayFactory = {}) override;
    void templateInitializeHandler() override;

private:
    Ref<DisplayObject> createOverlay();
    void onTouch(TouchEvent& event);
    void setScaleAnimation();
    void revealGift();
    void lightUpBackground();

    Weak<IVisibleGift> _giftCreator;
    /// Both count down from 3: the tap made at 0 is the last, and the growth that starts at 0 is the burst.
    int _numTap = 3;
    int _numLoop = 3;
    double _originalScale = 1;
    double _lastScale = 1;

    Ref<DisplayObject> _imgGift;
    Ref<TextRenderer> _txtMsg;
    Ref<Quad> _toucher;
    /// The layers of the overlay, from the bottom up.
    Ref<Quad> _startBG;
    Ref<Quad> _colorBG;
    Ref<Quad> _aniBG;

    Ref<QueuePropertyJuggler> _jShake;
    Ref<QueuePropertyJuggler> _jEnlarge;
    Ref<QueuePropertyJuggler> _jFlash;
    Ref<SwapPropertyJuggler> _jSwap;
};

} // namespace cadenzo
