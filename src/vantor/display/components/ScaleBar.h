#pragma once

#include "vantor/display/components/BaseComponent.h"
#include "vantor/util/Range.h"

namespace platform {
class ImageLoader;
class Texture;
class TouchEvent;
} // namespace platform

namespace vantor {

/// A rating as a row of stars: a picture of lit stars over one of unlit ones, cut off where the rating ends. With
/// interaction on, a touch sets the rating and dispatches "change".
class ScaleBar : public BaseSheet {
public:
    /// Each unit of the rating takes up its proportion of the picture's width.
    ScaleBar(double value, double measurementUnit, const std::vector<double>& proportions, Texture* topTexture,
             Texture* bottomTexture = nullptr);

    /// Proportions and pictures that are not given are those of the theme's stars.
    static Ref<ScaleBar> create5StarsBar(double width = NaN, double height = NaN, double value = 2.5,
                                         const std::vector<double>& proportions = {}, double measurementUnit = 0.5,
                                         Texture* topTexture = nullptr, Texture* bottomTexture = nullptr);
    static Ref<ScaleBar> create3StarsBar(double width = NaN, double height = NaN, double value = 1.5,
                                         const std::vector<double>& proportions = {}, double measurementUnit = 0.5,
                                         Texture* topTexture = nullptr, Texture* bottomTexture = nullptr);

    Scale& measurementScale() { return _measurementScale; }
    double measurementUnit() const { return _measurementScale.measurementUnit(); }
    double maximum() const { return _measurementScale.maximum(); }
    /// Rounded down to whole units.
    double value() const { return _measurementScale.value(); }
    void setValue(double value) { _measurementScale.setValue(value); }
    double ratio() const { return _measurementScale.ratio(); }
    void setRatio(double ratio) { _measurementScale.setRatio(ratio); }
    int step() const { return _measurementScale.step(); }
    void setStep(int step) { _measurementScale.setStep(step); }

    bool hasInteraction() const { return _hasInteraction; }
    void setHasInteraction(bool hasInteraction);

protected:
    Size measure() override;
    void draw() override;

private:
    /// Where the picture is drawn: it keeps its shape, centred in the bar.
    Rectangle pictureArea() const;
    void clipLitStars();
    void onTouch(TouchEvent& event);

    Scale _measurementScale;
    /// Where each unit ends, as a fraction of the picture; the first is 0 and the last 1.
    std::vector<double> _boundaries;
    Ref<ImageLoader> _litStars;
    bool _hasInteraction = false;
};

} // namespace vantor
