#pragma once

#include "vantor/Prelude.h"

#include <string>
#include <string_view>

namespace vantor {

class IRegistry;

/// Something that can be put out of use for good.
class IDestroy : public virtual Object {
public:
    /// False when it was destroyed before. With `validateDispose`, nodes report children that stay undisposed.
    virtual bool destroy(bool validateDispose = false) = 0;
};

/// Something that can be switched off and on again.
class IActivate : public virtual Object {
public:
    virtual bool isActivated() const = 0;
    virtual void setActivated(bool isActivated) = 0;
};

/// Anything that the game advances in time. It lives in at most one registry, which skips it while it is inactive.
class ICycle : public virtual IActivate, public virtual IDestroy {
public:
    virtual bool isInited() const = 0;
    virtual bool isDisposed() const = 0;
    virtual IRegistry* registry() const = 0;
    virtual void setRegistry(IRegistry* registry) = 0;

    /// Prepares the cycle once; later calls do nothing.
    virtual void init() = 0;
    /// One step of the owner's clock; answers whether the cycle went on.
    virtual bool update() = 0;
    /// Makes the cycle inactive, and its registry drops it at the end of its next pass.
    virtual void dispose() = 0;
};

/// Holds cycles and advances them.
class IRegistry : public virtual Object {
public:
    virtual bool isRegistered(const ICycle* cycle) const = 0;
    virtual ICycle* registerCycle(ICycle* cycle) = 0;
    virtual ICycle* unregister(ICycle* cycle) = 0;
};

/// Something that can be used again after it has left its registry.
class IRecycle : public virtual IDestroy {
public:
    virtual bool canRecycle() const = 0;
    virtual const std::string& recycleKey() const = 0;
    /// Where it goes when it is unregistered: a registry takes it in; none stands for the shared pools.
    virtual Object* recycleBin() const = 0;
    virtual void setRecycle(std::string key, Object* recycleBin = nullptr) = 0;
    virtual void setRecycleByClassName(const Object* item, Object* recycleBin = nullptr) = 0;
    /// Brings it back from being disposed.
    virtual void reset(std::string_view type = {}) = 0;
};

/// Something that knows whether it changed since its last update.
class IChange : public virtual Object {
public:
    virtual bool hasChanged() const = 0;
    virtual void setChanged(bool hasChanged) = 0;
};

/// A cycle that can be recycled.
class IBasicCycle : public virtual ICycle, public virtual IRecycle {};

} // namespace vantor
