#pragma once

#include "vantor/Prelude.h"

#include <functional>

namespace platform {
class DisplayObject;
class Tween;
} // namespace platform

namespace vantor {

/// Something that may come and go with an animation.
class IDisplayAnimation : public virtual Object {
public:
    using ShowFunc = std::function<void(DisplayObject*)>;
    /// Answers the seconds that hiding takes.
    using HideFunc = std::function<double(DisplayObject*)>;

    virtual const ShowFunc& showAnimationFunc() const = 0;
    virtual void setShowAnimationFunc(ShowFunc function) = 0;
    virtual const HideFunc& hideAnimationFunc() const = 0;
    virtual void setHideAnimationFunc(HideFunc function) = 0;
    virtual bool isAnimating() const = 0;
    /// Answers whether an animation was started.
    virtual bool startShowAnimation() = 0;
    /// Answers the seconds to wait before the object is taken away; NaN when it is animating already.
    virtual double startHideAnimation() = 0;
};

/// The half of `IDisplayAnimation` that templates and screens share.
class DisplayAnimation : public virtual IDisplayAnimation {
public:
    const ShowFunc& showAnimationFunc() const override { return _showAnimationFunc; }
    void setShowAnimationFunc(ShowFunc function) override { _showAnimationFunc = std::move(function); }
    const HideFunc& hideAnimationFunc() const override { return _hideAnimationFunc; }
    void setHideAnimationFunc(HideFunc function) override { _hideAnimationFunc = std::move(function); }
    bool isAnimating() const override;

protected:
    bool canStartShowing() const { return _showAnimationFunc && !isAnimating(); }
    /// Runs the hide function on `self`, unless that has no parent to leave.
    double startHiding(DisplayObject* self);

    ShowFunc _showAnimationFunc;
    HideFunc _hideAnimationFunc;
    /// A subclass records a tween here to hold off further animations until it has ended.
    Ref<Tween> _lastTween;
};

} // namespace vantor
