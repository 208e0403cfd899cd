/*
 * Draws up to four numbers as stacked layers, three of them cut to a share of the maximum. The
 * constructor builds one sprite per layer inside a foreground sprite, and the factory functions
 * fill those sprites with quads, tiles or given objects through setLayer. A changed number leads
 * to layout, which only moves the clip rectangles, so the objects keep their full size. Mirroring
 * works apart from this, by the scale and position of the background and the foreground.
 */
#include "vantor/display/components/HorizontalBar.h"

#include "platform/ui/SlicedImage.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/animation/ColorChannel.h"

namespace vantor {

namespace {

// Scales each primary by 0.6 on its own, which keeps the hue: a red of 200 becomes 120.
std::uint32_t darkened(std::uint32_t color) {
    constexpr double DELAY_SHADE = 0.6;
    for (const auto primary : ColorChannel::PRIMARIES) {
        const ColorChannel channel{primary};
        color = channel.replace(color, channel.extract(color) * DELAY_SHADE);
    }
    return color;
}

} // namespace

HorizontalBar::HorizontalBar(double width, double height, DisplayObject* mainBar, DisplayObject* background,
                             const Resize& padding)
    : BaseNumericBar(100), _background(background), _barBounds(padding.shrink({0, 0, width, height})),
      _foreground(make<Sprite>()) {
    if (background) {
        fillArea(background, {0, 0, width, height});
        addChild(background);
    }
    addChild(_foreground);
    // Created in enum order, so that MAIN lies on top. The sprites must exist before setLayer
    // fills one.
    for (Ref<Sprite>& layer : _layers) {
        layer = make<Sprite>();
        _foreground->addChild(layer);
    }
    placeForeground();
    setLayer(MAIN, mainBar);
    setSize(width, height);
}

Ref<HorizontalBar> HorizontalBar::createSophisticatedBar(double width, double height, DisplayObject* mainBar,
                                                         DisplayObject* background, DisplayObject* ceilingBar,
                                                         DisplayObject* maxBar, const Resize& padding, int delayColor) {
    auto bar = make<HorizontalBar>(width, height, mainBar, background, padding);
    // Black is 0 and so gets no delay layer, just like the default of -1.
    if (delayColor > 0) {
        bar->setMainDelayBar(GUIUtil::createQuad(darkened(delayColor)));
    }
    bar->setCeilingBar(ceilingBar);
    bar->setMaximumBar(maxBar);
    return bar;
}

Ref<HorizontalBar> HorizontalBar::createSimpleBar(double width, double height, DisplayObject* background,
                                                  const Resize& padding, std::uint32_t barColor, double ceilingAlpha,
                                                  double maxAlpha) {
    return createSophisticatedBar(width, height, GUIUtil::createQuad(barColor), background,
                                  GUIUtil::createQuad(0, ceilingAlpha), GUIUtil::createQuad(0, maxAlpha), padding,
                                  static_cast<int>(barColor));
}

Ref<HorizontalBar> HorizontalBar::createQuadBar(double width, double height, const Resize& padding,
                                                std::uint32_t backgroundColor, std::uint32_t barColor,
                                                double ceilingAlpha, double maxAlpha) {
    return createSimpleBar(width, height, GUIUtil::createQuad(backgroundColor), padding, barColor, ceilingAlpha,
                           maxAlpha);
}

Ref<HorizontalBar> HorizontalBar::createCooldownOverlay(double width, double height, std::uint32_t color, double alpha,
                                                        const Resize& padding) {
    return make<HorizontalBar>(width, height, GUIUtil::createQuad(color, alpha), nullptr, padding);
}

Ref<HorizontalBar> HorizontalBar::createDecreteBar(Texture* texture, int repeat, DisplayObject* background,
                                                   const Resize& padding) {
    // Without insets, a picture 16 wide repeated 5 times gives a bar of 80. With a maximum of 5, a
    // value of 3 is cut at 48, after the third picture.
    return make<HorizontalBar>(texture->width() * repeat, texture->height(), make<TiledImage>(texture), background,
                               padding);
}

void HorizontalBar::setLayer(Layer layer, DisplayObject* bar) {
    _layers.at(layer)->removeChildren();
    if (bar) {
        // Placed from 0, 0 because the insets are already in the foreground's position.
        fillArea(bar, {0, 0, _barBounds.width, _barBounds.height});
        _layers.at(layer)->addChild(bar);
    }
    invalidate();
}

void HorizontalBar::layout() {
    if (maximum() == std::numeric_limits<double>::max()) {
        throw Error("[WARNING]: Visualize a numeric property with an extremely large maximum will cause the bar nearly "
                    "invisible.");
    }
    // MAXIMUM is left out because its share is the whole bar. The others are held between 0 and
    // the bar's width: on a bar 200 wide, 150 of 100 would reach 300 and is cut at 200.
    for (const Layer layer : {CEILING, DELAY, MAIN}) {
        // Nothing out of nothing shows as empty.
        const double filled = orElse(getPositionXAt(numberOf(layer)), 0);
        _layers.at(layer)->setClipRect(
            Rectangle{0, 0, std::max(0.0, std::min(filled, _barBounds.width)), roundHalfUp(_barBounds.height)});
    }
}

void HorizontalBar::setBackgroundInvert(bool isInverted) {
    // An unchanged flag must return here, as negating the scale again would undo the mirroring.
    if (!_background || isInverted == _isBackgroundInverted) {
        return;
    }
    _isBackgroundInverted = isInverted;
    _background->setScaleX(-_background->scaleX());
    // A negative scale draws to the left of the origin, so the origin moves to the right edge to
    // keep the background in place.
    _background->setX(isInverted ? _background->width() : 0);
    placeForeground();
}

void HorizontalBar::setForegroundInvert(bool isInverted) {
    _isForegroundInverted = isInverted;
    placeForeground();
}

void HorizontalBar::placeForeground() {
    // Mirroring swaps the side insets: on a background 200 wide with 10 on the left and 30 on the
    // right, the bar ends at 170 and its left edge moves from 10 to 30.
    const double left = _isBackgroundInverted ? _background->width() - _barBounds.right() : _barBounds.x;
    _foreground->setScaleX(_isForegroundInverted ? -1 : 1);
    // Flipped, the layers grow leftwards from their origin, which therefore goes to the bar's
    // right edge: 30 + 160 = 190 in the same example. The clip rectangles need no change.
    _foreground->setPosition(_isForegroundInverted ? left + _barBounds.width : left, _barBounds.y);
}

} // namespace vantor
