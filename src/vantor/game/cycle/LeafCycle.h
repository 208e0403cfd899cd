#pragma once

#include "vantor/game/cycle/ICycle.h"

namespace vantor {

/// A single cycle: the life-cycle flags, with nothing to do in a step.
class LeafCycle : public virtual IBasicCycle {
public:
    /// The type of the reset that `init` runs.
    static constexpr std::string_view INIT_CYCLE = "INIT_CYCLE";
    static constexpr std::string_view INACTIVATE_CYCLE = "INACTIVATE_CYCLE";

    bool isInited() const final { return _isInited; }
    bool isDisposed() const final { return _isDisposed; }
    bool isDestroy() const { return _isDestroy; }
    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) override { _isActivated = isActivated; }
    IRegistry* registry() const override { return _registry; }
    void setRegistry(IRegistry* registry) override;

    bool canRecycle() const override { return _canRecycle; }
    const std::string& recycleKey() const override { return _recycleKey; }
    Object* recycleBin() const override { return _recycleBin; }
    void setRecycle(std::string key, Object* recycleBin = nullptr) override;
    void setRecycleByClassName(const Object* item, Object* recycleBin = nullptr) override;

    void init() override;
    /// Restores the activation that the cycle had when it was inited.
    void reset(std::string_view type = {}) override;
    bool update() override { return true; }
    void dispose() override;
    bool destroy(bool validateDispose = false) override;

private:
    bool _isInited = false;
    bool _isActivated = true;
    bool _defaultActivated = true;
    bool _isDisposed = false;
    bool _isDestroy = false;
    bool _canRecycle = false;
    std::string _recycleKey;
    Weak<Object> _recycleBin;
    Weak<IRegistry> _registry;
};

} // namespace vantor
