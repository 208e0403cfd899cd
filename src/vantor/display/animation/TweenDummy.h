#pragma once

#include "platform/display/DisplayObject.h"
#include "vantor/Prelude.h"

namespace vantor {

/// Stands in for a display object, so that any tween can move its colour channels: "alpha", "color", "red", "green",
/// "blue", and those of one corner, such as "alpha0" or "blue3". A tween does not keep its dummy alive.
class TweenDummy : public Tweenable {
public:
    explicit TweenDummy(DisplayObject* target);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color);

    /// Corners that keep their own value whenever the whole is written; a negative entry leaves its corner alone.
    TweenDummy* setVertexColor(std::vector<int> colors);
    TweenDummy* setVertexAlpha(std::vector<double> alphas);

    double property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

private:
    Ref<DisplayObject> _target;
    double _alpha = 1;
    std::vector<double> _vertexAlphas;
    std::uint32_t _color = 0;
    std::vector<int> _vertexColors;
};

} // namespace vantor
