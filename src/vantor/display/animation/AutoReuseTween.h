#pragma once

#include "platform/tween/Tween.h"
#include "vantor/Prelude.h"

namespace vantor {

/// A tween with a shared pool, for effects that need new ones over and over.
class AutoReuseTween : public Tween {
public:
    AutoReuseTween(Tweenable* target, double time, std::string_view transition = "linear")
        : Tween(target, time, transition) {}

    /// A pooled tween, reset, or else a new one.
    static Ref<AutoReuseTween> fromPool(Tweenable* target, double time, std::string_view transition = "linear");
    /// Gives the tween up for reuse; its holder must not touch it again. One that has not completed is left alone,
    /// since a juggler may still be running it.
    void toPool();

private:
    static inline std::vector<Ref<AutoReuseTween>> TWEEN_POOL;

    bool _isPooled = false;
};

} // namespace vantor
