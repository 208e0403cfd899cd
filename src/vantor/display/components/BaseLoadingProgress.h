#pragma once

#include "vantor/display/components/BaseComponent.h"

namespace platform {
class Tween;
}

namespace vantor {

/// What a game script needs of the indicator that it shows while it loads.
class ILoadingProgress : public virtual Object {
public:
    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
    virtual double minimum() const = 0;
    virtual void setMinimum(double minimum) = 0;
    virtual double maximum() const = 0;
    virtual void setMaximum(double maximum) = 0;
    virtual bool isCompleted() const = 0;
    /// Moves the value by a tween. One that is still running keeps its timing and only takes the new target, so this
    /// may be called every frame.
    virtual Tween* updateProgress(double value, double duration = 0, double delay = 0,
                                  std::string_view transition = "linear") = 0;
};

/// A loading indicator that covers the stage and draws only its background skin. Also tweenable by "value".
class BaseLoadingProgress : public BaseComponent, public ILoadingProgress {
public:
    explicit BaseLoadingProgress(double value = 0, double minimum = 0, double maximum = 100);

    double value() const override { return _value; }
    /// Never below the minimum; there is no upper limit.
    void setValue(double value) override { _value = std::max(minimum(), value); }
    double minimum() const override { return std::min(_minimum, _maximum); }
    void setMinimum(double minimum) override { _minimum = std::max(0.0, minimum); }
    double maximum() const override { return _maximum; }
    void setMaximum(double maximum) override { _maximum = maximum; }
    bool isCompleted() const override { return _value >= _maximum; }
    Tween* updateProgress(double value, double duration = 0, double delay = 0,
                          std::string_view transition = "linear") override;

    double property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

protected:
    void draw() override;

private:
    Ref<Tween> _lastTween;
    double _value = 0;
    double _minimum = 0;
    double _maximum;
};

} // namespace vantor
