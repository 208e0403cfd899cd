#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"
#include "vantor/display/animation/TweenInfo.h"

#include <optional>

namespace vantor {

using TweenTargets = std::vector<Ref<DisplayObject>>;
using Tweens = std::vector<Ref<Tween>>;

/// What `TweenUtils::forEachTweenProgress` puts on each tween. The callbacks get that tween's target.
struct TweenProgressVars {
    using Callback = std::function<void(DisplayObject* target)>;

    Callback onStart = {};
    Callback onUpdate = {};
    Callback onRepeat = {};
    Callback onComplete = {};
    std::optional<double> delay = {};
    std::optional<int> repeatCount = {};
};

/// Builds the display engine's tweens from data. Only a batch is started; every other tween is for the caller to add
/// to a juggler. A property that the target lacks raises an error.
class TweenUtils {
public:
    /// Batch types: all targets at once, or one after another.
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* SEQUENCE = "sequence";

    static bool hasProperty(const Tweenable* target, std::string_view name);
    /// Sets the values now; a control is then laid out at once.
    static void applyProperties(Tweenable* target, const TweenVars& vars);
    /// `returnTween`, if given, is reset and used in place of a new one.
    static Ref<Tween> tweenProperties(Tweenable* target, double duration, const TweenVars& vars,
                                      std::string_view transitionType = TweenInfo::DEFAULT_TRANSITION,
                                      Tween* returnTween = nullptr);

    /// Applies `from` now, and answers a tween to `to`; null without `to`.
    static Ref<Tween> fromTo(Tweenable* target, double duration, const std::optional<TweenInfo>& from = {},
                             const std::optional<TweenInfo>& to = {}, Tween* returnTween = nullptr);
    static void from(Tweenable* target, const TweenInfo& from) { fromTo(target, 0, from); }
    static Ref<Tween> to(Tweenable* target, double duration, const TweenInfo& to) {
        return fromTo(target, duration, std::nullopt, to);
    }
    static Ref<Tween> fromVarsToVars(Tweenable* target, double duration, std::string_view transitionType,
                                     const std::optional<TweenVars>& fromVars = {},
                                     const std::optional<TweenVars>& toVars = {}, Tween* returnTween = nullptr);
    static Ref<Tween> tweenMoveTo(Tweenable* target, double duration, double toX, double toY,
                                  std::string_view transitionType = TweenInfo::DEFAULT_TRANSITION);
    static Ref<Tween> tweenOffset(Tweenable* target, double time, double offsetX, double offsetY,
                                  std::string_view transitionType = TweenInfo::DEFAULT_TRANSITION);

    /// Runs `fromTo` over the targets, on `juggler` or else the main one, and answers the last tween. `outputs` gets
    /// the tweens that were started: for a sequence only the head of its chain.
    static Ref<Tween> batchFromTo(const TweenTargets& targets, std::string_view type, double duration,
                                  const std::optional<TweenInfo>& from = {}, const std::optional<TweenInfo>& to = {},
                                  double delay = 0, Juggler* juggler = nullptr, Tweens* outputs = nullptr);
    static void forEachTweenProgress(const TweenTargets& targets, const Tweens& batchOutputs,
                                     const TweenProgressVars& funcVars);

    static Tween* getLastTween(Tween* tween);
    /// The seconds of the chain that starts at `tween`.
    static double getAllTotalTime(const Tween* tween, bool includeDelay = false);
    static double getAllTotalTimeFromBatch(std::string_view type, const Tweens& tweens, bool includeDelay = false);
};

} // namespace vantor
