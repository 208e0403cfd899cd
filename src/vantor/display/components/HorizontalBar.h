#pragma once

#include "vantor/display/components/BaseNumericBar.h"
#include "vantor/display/layout/Resize.h"

namespace platform {
class Texture;
}

namespace vantor {

/// A bar that fills from its left edge. Each layer is any display object, stretched over the bar less its insets and
/// cut off at the layer's number.
class HorizontalBar : public BaseNumericBar {
public:
    HorizontalBar(double width, double height, DisplayObject* mainBar, DisplayObject* background = nullptr,
                  const Resize& padding = {});

    /// A delay colour above 0 adds a delay layer in a darker shade of it.
    static Ref<HorizontalBar> createSophisticatedBar(double width, double height, DisplayObject* mainBar,
                                                     DisplayObject* background = nullptr,
                                                     DisplayObject* ceilingBar = nullptr,
                                                     DisplayObject* maxBar = nullptr, const Resize& padding = {},
                                                     int delayColor = -1);
    static Ref<HorizontalBar> createSimpleBar(double width, double height, DisplayObject* background,
                                              const Resize& padding = {}, std::uint32_t barColor = 0xFF0000,
                                              double ceilingAlpha = 0.75, double maxAlpha = 0.35);
    static Ref<HorizontalBar> createQuadBar(double width, double height, const Resize& padding = {},
                                            std::uint32_t backgroundColor = 0x0000FF, std::uint32_t barColor = 0xFF0000,
                                            double ceilingAlpha = 0.75, double maxAlpha = 0.35);
    static Ref<HorizontalBar> createCooldownOverlay(double width, double height, std::uint32_t color = 0,
                                                    double alpha = 0.5, const Resize& padding = {});
    /// A row of `repeat` pictures, such as hearts.
    static Ref<HorizontalBar> createDecreteBar(Texture* texture, int repeat, DisplayObject* background = nullptr,
                                               const Resize& padding = {});

    /// Null removes the layer.
    void setMainDelayBar(DisplayObject* bar) { setLayer(DELAY, bar); }
    void setCeilingBar(DisplayObject* bar) { setLayer(CEILING, bar); }
    void setMaximumBar(DisplayObject* bar) { setLayer(MAXIMUM, bar); }

    /// From the left edge of the layers; not limited to the bar.
    double getPositionXAt(double value) const { return _barBounds.width * value / maximum(); }
    /// Mirrors the background, and the insets with it.
    void setBackgroundInvert(bool isInverted = true);
    /// Fills from the right edge.
    void setForegroundInvert(bool isInverted = true);

protected:
    void layout() override;

private:
    void setLayer(Layer layer, DisplayObject* bar);
    void placeForeground();

    Ref<DisplayObject> _background;
    Rectangle _barBounds;
    Ref<Sprite> _foreground;
    std::array<Ref<Sprite>, LAYER_COUNT> _layers;
    bool _isBackgroundInverted = false;
    bool _isForegroundInverted = false;
};

} // namespace vantor
