/*
 * Each layer is a sprite with enough copies of the sector for a full turn, all made in the
 * constructor. A layout pass turns each visible layer's number into an angle, and fill() then
 * shows, turns and clips the existing copies to match it. Nothing is created or removed when a
 * value changes.
 */
#include "vantor/display/components/RingBar.h"

#include "vantor/display/GUIUtil.h"

namespace vantor {

namespace {

constexpr double FULL_TURN = 2 * PI;
/// Dividing angles leaves crumbs, which must not count as one more sector.
constexpr double CRUMB = 1e-9;
/// How far the filter smears the edge at twelve o'clock.
constexpr double SMOOTHED_EDGE = 0.6;

} // namespace

RingBar::RingBar(Texture* sectorTexture, double sectorRadians, Texture* backgroundTexture, Smoothing smoothing)
    : BaseNumericBar(FULL_TURN), _pivot{sectorTexture->width() / 2, sectorTexture->height() / 2},
      _diagonal(std::trunc(_pivot.length()) + 1), _smoothing(smoothing) {
    // Rounding up leaves no gap: sectors of 0.1 radians need 62.8 copies, so 63 are made. The
    // crumb is taken off first, so that a quotient a hair above 12 still gives 12.
    const int sectorCount = toInt32(std::ceil(FULL_TURN / sectorRadians - CRUMB));
    // The step is never noticeably wider than the picture's sector. With 63 copies it is 0.0997
    // instead of 0.1, and neighbours overlap slightly.
    _radiansPerSector = FULL_TURN / sectorCount;

    if (backgroundTexture) {
        _background = createCenteredImage(backgroundTexture);
        addChild(_background);
    }
    for (Ref<Sprite>& layer : _layers) {
        layer = make<Sprite>();
        layer->setVisible(false);
        for (int sector = 0; sector < sectorCount; ++sector) {
            layer->addChild(createCenteredImage(sectorTexture));
        }
        addChild(layer);
    }
    _layers[MAIN]->setVisible(true);
}

Ref<Image> RingBar::createCenteredImage(Texture* texture) const {
    auto image = GUIUtil::createImage(texture, false);
    image->setPivotX(_pivot.x);
    image->setPivotY(_pivot.y);
    image->smoothing = _smoothing;
    return image;
}

// For a picture of 100 by 100 the pivot is 70.7 from the corner, so _diagonal is 71 and the square
// is 142 wide.
Rectangle RingBar::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rectangle{-_diagonal, -_diagonal, 2 * _diagonal, 2 * _diagonal});
}

RingBar* RingBar::setMainBar(int color) {
    tint(MAIN, color);
    return this;
}

RingBar* RingBar::switchLayer(Layer layer, bool visible, int color) {
    if (_layers.at(layer)->visible() != visible) {
        tint(layer, color);
        _layers.at(layer)->setVisible(visible);
        invalidate();
    }
    return this;
}

void RingBar::tint(Layer layer, int color) {
    // A negative colour means that none was given, and the layer keeps its tint.
    if (color < 0) {
        return;
    }
    for (DisplayObject* sector : _layers.at(layer)->children()) {
        as<Image>(sector)->setColor(color);
    }
}

void RingBar::layout() {
    for (const Layer layer : {MAXIMUM, CEILING, DELAY, MAIN}) {
        if (_layers.at(layer)->visible()) {
            // A value of 30 with a maximum of 120 is a share of 0.25, a quarter turn. Anything
            // beyond the maximum is cut to one full turn below.
            const double share = layer == MAXIMUM ? 1 : numberOf(layer) / maximum();
            const double angle = autoConvert ? share * FULL_TURN : numberOf(layer);
            fill(*_layers.at(layer), std::min(orElse(angle, 0), FULL_TURN));
        }
    }
}

// With sectors of 30 degrees and an angle of 75, the first two stand at 0 and 30. The third would
// start at 60 but is turned back to 45, so it ends at 75. The rest start past the angle and are
// hidden.
void RingBar::fill(Sprite& sectors, double angle) const {
    double start = 0;
    for (DisplayObject* sector : sectors.children()) {
        sector->setVisible(angle - start > CRUMB);
        // The last sector is turned back over its neighbour, so that its far edge lies at the angle.
        sector->setRotation(std::min(start, angle - _radiansPerSector));
        start += _radiansPerSector;
    }

    // A lone sector has no neighbour, and would show left of twelve o'clock.
    const double edge = _smoothing == Smoothing::None ? 0 : SMOOTHED_EDGE;
    const Rectangle rightHalf{-edge, -_diagonal, _diagonal + edge, 2 * _diagonal};
    // At 20 degrees a lone 30-degree sector is turned to -10, and the clip hides what lies left of
    // the top. From one whole sector on the clip must go, as it would cut off the left half of the
    // ring.
    sectors.setClipRect(angle < _radiansPerSector ? std::optional(rightHalf) : std::nullopt);
}

} // namespace vantor
