/*
 * Runs a small tapping game that ends in a gift. Each accepted tap adds a loop to the shaking and
 * the growing of the picture, and each growth sets its own sizes as it starts. The last growth
 * ends in a burst whose start calls revealGift, which clears the tapping parts, lights the
 * background and asks the gift creator for the real gift. Taps and growths are counted apart, so
 * quick taps queue up while an earlier growth still runs.
 */
#include "cadenzo/desk/responseBoxes/OpenGiftResponseBox.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/desk/components/QuickAnimateUtils.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "platform/display/Touch.h"
#include "vantor/display/animation/juggler/SwapPropertyJuggler.h"

namespace cadenzo {

namespace {

constexpr double MARGIN = 10;
constexpr double GIFT_SIZE = 75;
constexpr uint32_t DIM_COLOR = 0x330033;
constexpr uint32_t GRADIENT_TOP = 0xFF5FA2;
constexpr uint32_t GRADIENT_BOTTOM = 0x5B2BD6;

} // namespace

OpenGiftResponseBox::OpenGiftResponseBox(IVisibleGift* giftCreator, DefaultTemplate* prototype)
    : BaseResponseBox(prototype, GUIDesigner::createScreenGUI(MARGIN, MARGIN, MARGIN, MARGIN)),
      _giftCreator(giftCreator), _imgGift(GUIUtil::createImage(atlasPicture("icons/gift_largerA"), false)),
      _txtMsg(
          GUIUtil::createGUIRenderer(Translation::_LOCALE_MESSAGE_KEEP_TAPPING(), FontsManager::NORMAL_TEXT_FORMAT)),
      _toucher(GUIUtil::createQuad(0, 0, true)), _startBG(GUIUtil::createQuad(DIM_COLOR, 0.8, true)),
      _colorBG(GUIUtil::createQuad(GRADIENT_TOP, 0)), _aniBG(createFadingPanel({0, 0.7, 0, 0})),
      _jShake(make<QueuePropertyJuggler>(_imgGift, 0.03, QueuePropertyJuggler::PROPERTIES_SWING)),
      _jEnlarge(make<QueuePropertyJuggler>(_imgGift, 0.15)),
      _jFlash(make<QueuePropertyJuggler>(_txtMsg, 0.5, QueuePropertyJuggler::PROPERTIES_FLASH)),
      _jSwap(make<SwapPropertyJuggler>(_aniBG, 0.4)) {
    getTemplate()->setResponseArea({leftResponse(GUIUtil::_LOCALE_LABEL_BACK())});
    _colorBG->setVertexColor(2, GRADIENT_BOTTOM);
    _colorBG->setVertexColor(3, GRADIENT_BOTTOM);
    _aniBG->setAlpha(0);
    // These three begin with no loops to play: taps add to the first two, and lightUpBackground
    // starts the third.
    _jShake->loop = _jEnlarge->loop = _jSwap->loop = 0;
    _jEnlarge->onStartLoopFunc = tied(this, [this] { setScaleAnimation(); });
    _jFlash->isFirstValueDefault = true;
}

BaseResponseBox* OpenGiftResponseBox::show(bool isModal, const DisplayObjectFactory&) {
    return BaseResponseBox::show(isModal, [this] { return createOverlay(); });
}

void OpenGiftResponseBox::templateInitializeHandler() {
    designer()->buildStructure({{NaN}, {GIFT_SIZE, {{"gift"}}}, {10}, {30, {{"msg"}}}, {NaN}}, {Highlight::CONTENT});
    addFitted(getTemplate(), _imgGift, {"gift"});
    GUIDesigner::setPivot({_imgGift}, Border::MIDDLE_CENTER);
    // Must follow addFitted, which sets the scale that all later sizes are multiples of.
    _originalScale = _lastScale = _imgGift->scaleX();
    addCentredText(getTemplate(), _txtMsg, {"msg"});
    // Moves the gift to the end of the child list, so that it grows over the message and not under
    // it.
    getTemplate()->setChildIndex(_imgGift, getTemplate()->numChildren() - 1);

    // Hidden by alpha alone, and shown again in revealGift once the touch layer is gone.
    getTemplate()->respLeft()->setAlpha(0);
    addChildWithResize(_toucher, {Highlight::BACKGROUND});
    _toucher->addEventListener(TouchEvent::TOUCH, this, &OpenGiftResponseBox::onTouch);
}

Ref<DisplayObject> OpenGiftResponseBox::createOverlay() {
    const auto overlay = make<Sprite>();
    for (Quad* layer : {_startBG, _colorBG, _aniBG}) {
        overlay->addChild(layer);
    }
    return overlay;
}

void OpenGiftResponseBox::onTouch(TouchEvent& event) {
    // Began comes once per press, so moving or lifting the finger adds nothing.
    if (_numTap >= 0 && event.getTouch(_toucher, TouchPhase::Began)) {
        --_numTap;
        ++_jShake->loop;
        ++_jEnlarge->loop;
    }
}

void OpenGiftResponseBox::setScaleAnimation() {
    // The counter runs 3, 2, 1, 0, which gives 1.8, 2.2, 2.6 and 3 times the fitted scale. The
    // burst then goes on to 4.5 times.
    const double target = _originalScale * (1 + (5 - _numLoop) / 5.0 * 2);
    // Takes the previous target, so it must be built before _lastScale is overwritten below. The
    // second growth reaches 2.2 and shrinks back to 1.8.
    const EffectStep shrinkBack = {{"scale", _lastScale}};
    const EffectStep burst = {
        {"scale", 1.5 * target}, {"alpha", 0.0}, {"onStart", tied(this, [this] { revealGift(); })}};
    _jEnlarge->queueValues = {{{"scale", target}}, {}, _numLoop > 0 ? shrinkBack : burst};
    _lastScale = target;
    --_numLoop;

    const auto spot = QuickAnimateUtils::createSpot(10, 30, 0.5, 0xFFFFFF, getTemplate()->effectSprite);
    const Point middle = designer()->getPoint({Highlight::BACKGROUND}, Border::MIDDLE_CENTER);
    spot->setPosition(middle.x, middle.y);
    QuickAnimateUtils::animateGlow(spot, 0.35, 40, 40);
}

void OpenGiftResponseBox::revealGift() {
    _toucher->removeFromParent(true);
    _txtMsg->removeFromParent(true);
    getTemplate()->respLeft()->setAlpha(1);
    lightUpBackground();
    QuickAnimateUtils::flashScreen();

    // The creator is held weakly and may be gone by now, and it may also have no gift to give.
    // Either way the dialog closes rather than stay empty.
    if (const Ref<Button> gift = _giftCreator ? _giftCreator->getVisibleGift() : nullptr) {
        getTemplate()->addChildWithAlign(gift, {Highlight::CONTENT}, Border::MIDDLE_CENTER);
    } else {
        close();
    }
}

void OpenGiftResponseBox::lightUpBackground() {
    _startBG->setAlpha(0);
    _colorBG->setAlpha(0.95);
    _aniBG->setAlpha(1);
    _jSwap->loop = -1;
}

} // namespace cadenzo
