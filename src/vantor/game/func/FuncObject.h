#pragma once

#include "vantor/game/cycle/ICycle.h"

#include <functional>

namespace vantor {

class IFuncLoader;

/// A stored call whose running time can be measured.
class IFuncObject : public virtual IDestroy {
public:
    using Func = std::function<void()>;

    /// The function, with its arguments bound.
    virtual const Func& func() const = 0;
    /// Makes the call and answers `duration` plus the seconds it took. With -1 the call is not timed.
    virtual double apply(double duration = 0) = 0;
    /// The same call as a loading step.
    virtual Ref<IFuncLoader> getLoader(std::string debugMsg) const = 0;
};

class FuncObject : public virtual IFuncObject {
public:
    explicit FuncObject(Func func) : _func(std::move(func)) {}

    template <class F, class... Args>
    static Ref<FuncObject> createFuncObject(F func, Args... args) {
        return make<FuncObject>(std::bind_front(std::move(func), std::move(args)...));
    }

    /// The `apply` of a new function object.
    template <class F, class... Args>
    static std::function<double()> getApplyFunc(F func, Args... args) {
        return [object = createFuncObject(std::move(func), std::move(args)...)] { return object->apply(); };
    }

    const Func& func() const override { return _func; }
    double apply(double duration = 0) override;
    Ref<IFuncLoader> getLoader(std::string debugMsg) const override;
    /// Forgets the function.
    bool destroy(bool validateDispose = false) override;

private:
    Func _func;
};

} // namespace vantor
