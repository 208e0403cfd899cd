/*
 * Recycles completed tweens through one shared list, taking from its end and making a new tween
 * only when it is empty.
 */
#include "vantor/display/animation/AutoReuseTween.h"

namespace vantor {

Ref<AutoReuseTween> AutoReuseTween::fromPool(Tweenable* target, double time, std::string_view transition) {
    if (TWEEN_POOL.empty()) {
        return make<AutoReuseTween>(target, time, transition);
    }
    Ref<AutoReuseTween> tween = TWEEN_POOL.back();
    TWEEN_POOL.pop_back();
    // Without this, the tween's next toPool would be ignored as a repeat.
    tween->_isPooled = false;
    tween->reset(target, time, transition);
    return tween;
}

void AutoReuseTween::toPool() {
    // The exchange marks the tween and reports whether it was marked before, so a second call
    // cannot list it twice and hand it to two holders.
    if (isComplete() && !std::exchange(_isPooled, true)) {
        TWEEN_POOL.emplace_back(this);
    }
}

} // namespace vantor
