/*
 * Runs a stored function and measures it with the runtime timer, or wraps it as a FuncLoader.
 */
#include "vantor/game/func/FuncObject.h"

#include "platform/core/Runtime.h"
#include "vantor/game/cycle/CycleUtils.h"
#include "vantor/game/func/FuncLoader.h"

namespace vantor {

double FuncObject::apply(double duration) {
    const double start = Runtime::current().getTimer();
    callIfSet(_func);
    // Timer differences are divided by 1000: a duration of 1 and a difference of 250 give 1.25.
    return duration == -1 ? -1 : duration + (Runtime::current().getTimer() - start) / 1000;
}

Ref<IFuncLoader> FuncObject::getLoader(std::string debugMsg) const {
    return make<FuncLoader>(std::move(debugMsg), _func);
}

bool FuncObject::destroy(bool) {
    _func = nullptr;
    return true;
}

} // namespace vantor
