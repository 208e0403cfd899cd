#pragma once

#include "platform/display/Image.h"
#include "vantor/display/components/BaseNumericBar.h"

namespace vantor {

/// A ring that fills clockwise from twelve o'clock, put together from turned copies of one sector. Its origin is its
/// centre; size it by its scale. Only the main layer shows until the others are switched on.
class RingBar : public BaseNumericBar {
public:
    /// Both pictures are as large as the whole ring, and the sector begins at twelve o'clock.
    RingBar(Texture* sectorTexture, double sectorRadians, Texture* backgroundTexture = nullptr,
            Smoothing smoothing = Smoothing::Bilinear);

    double minimum() const { return 0; }
    void setValue(double value) override { BaseNumericBar::setValue(value > minimum() ? value : minimum()); }
    Image* background() const { return _background; }
    /// A square around the centre that holds the ring however its sectors are turned.
    Rectangle boundsUnder(const Matrix& matrix) const override;

    /// A colour of 0 or more tints the layer; that of the other three only when its visibility changes.
    RingBar* setMainBar(int color = -1);
    RingBar* setMainDelayBar(bool visible, int color = -1) { return switchLayer(DELAY, visible, color); }
    RingBar* setCeilingBar(bool visible, int color = -1) { return switchLayer(CEILING, visible, color); }
    RingBar* setMaximumBar(bool visible, int color = -1) { return switchLayer(MAXIMUM, visible, color); }

    /// Off, the numbers are angles in radians instead of shares of the maximum.
    bool autoConvert = true;

protected:
    void layout() override;

private:
    Ref<Image> createCenteredImage(Texture* texture) const;
    RingBar* switchLayer(Layer layer, bool visible, int color);
    void tint(Layer layer, int color);
    void fill(Sprite& sectors, double angle) const;

    Point _pivot;
    double _diagonal;
    double _radiansPerSector = 0;
    Smoothing _smoothing;
    Ref<Image> _background;
    std::array<Ref<Sprite>, LAYER_COUNT> _layers;
};

} // namespace vantor
