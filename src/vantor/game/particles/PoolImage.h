#pragma once

#include "platform/display/Image.h"
#include "platform/tween/Properties.h"
#include "vantor/game/cycle/LeafCycle.h"
#include "vantor/game/timers/ITimer.h"

namespace vantor {

/// A particle that comes from a shared pool and moves itself, one step with each update. When its movement ends it is
/// disposed; its registry then drops and destroys it, which puts it back into the pool.
class PoolImage : public Image, public virtual ICycle {
public:
    /// A free image in its neutral state. Given a texture, it shows that at its natural size.
    static Ref<PoolImage> popPoolImage(Texture* texture = nullptr);

    explicit PoolImage(Texture* texture) : Image(texture) {}

    /// Shows `from` now, and moves evenly to `to` over `duration` seconds of the timer's steps. A property that only
    /// one of the sets names has its present value in the other.
    void setMovement(double duration, ITimer* timer, const Properties& from, const Properties& to);

    bool isInited() const override { return _cycle.isInited(); }
    bool isDisposed() const override { return _cycle.isDisposed(); }
    bool isActivated() const override { return _cycle.isActivated(); }
    void setActivated(bool isActivated) override { _cycle.setActivated(isActivated); }
    IRegistry* registry() const override { return _cycle.registry(); }
    void setRegistry(IRegistry* registry) override { _cycle.setRegistry(registry); }

    void init() override { _cycle.init(); }
    bool update() override;
    void dispose() override { _cycle.dispose(); }
    bool destroy(bool validateDispose = false) override;

    /// Tells an emitter to move it with a `Tweener`, not with `setMovement`.
    bool useTweenEngine = true;
    /// Called by `setMovement`, once the start values are set.
    std::function<void(PoolImage*)> customStartPropsFunc;
    /// Called after that for each moving property; the answer is added to its end value.
    std::function<double(PoolImage*, std::string_view property)> customOffsetPropsFunc;

private:
    struct Track {
        std::string property;
        double start;
        double end;
    };

    void addTrack(const std::string& name, double end);

    LeafCycle _cycle;
    Ref<ITimer> _timer;
    std::vector<Track> _tracks;
    double _duration = 0;
    int _steps = 0;
    bool _isPooled = false;
};

/// Undoes what a particle's life has done to its position, rotation, scale, visibility, alpha and colour.
void neutralizeParticle(DisplayObject& particle);

} // namespace vantor
