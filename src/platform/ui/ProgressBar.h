#pragma once

#include "platform/ui/RangeControl.h"

namespace platform {

/// A fill that grows with the value, to the right or upwards.
class ProgressBar : public RangeControl {
public:
    static inline StyleProvider globalStyleProvider;

    Direction direction() const { return _direction; }
    void setDirection(Direction value) { change(_direction, value); }
    /// The size that `fill` has now is the least it is drawn at.
    void setFillSkins(DisplayObject* fill, DisplayObject* disabledFill);
    DisplayObject* currentFill() const { return _currentFill; }

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size measureContent() override { return _leastFillSize; }
    void layout() override;

private:
    Direction _direction = Direction::Horizontal;
    Ref<DisplayObject> _fill;
    Ref<DisplayObject> _disabledFill;
    Ref<DisplayObject> _currentFill;
    Size _leastFillSize;
};

} // namespace platform
