/*
 * Computes easing curves, building them from a few basic ones. `mirrored` turns a curve that
 * starts slowly into one that ends slowly, or the reverse, and `joined` runs two curves in half
 * the time each. As both take their curves as template arguments, each result is a plain function
 * pointer that `byName` can keep in its table.
 */
#include "platform/tween/Easing.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <map>

namespace platform::easing {
namespace {

// Runs the curve backwards from the far end: `quadIn` mirrored at 0.25 is 1 - 0.75 * 0.75 =
// 0.4375.
template <Easing Ease>
double mirrored(double ratio) {
    return 1 - Ease(1 - ratio);
}

// Each half covers half the way: `quadInOut` gives 0.125 at 0.25 and 0.875 at 0.75.
template <Easing First, Easing Second>
double joined(double ratio) {
    return ratio < 0.5 ? First(ratio * 2) / 2 : 0.5 + Second(ratio * 2 - 1) / 2;
}

double expoIn(double ratio) {
    // The power alone would give 1/1024 at 0, a small jump at the start.
    return ratio == 0 ? 0 : std::exp2(10 * (ratio - 1));
}

using NamedEasings = std::map<std::string, Easing, std::less<>>;

template <Easing In, Easing Out>
void addFamily(NamedEasings& easings, const std::string& suffix) {
    easings["easeIn" + suffix] = In;
    easings["easeOut" + suffix] = Out;
    easings["easeInOut" + suffix] = joined<In, Out>;
    easings["easeOutIn" + suffix] = joined<Out, In>;
}

} // namespace

double linear(double ratio) {
    return ratio;
}

double quadIn(double ratio) {
    return ratio * ratio;
}

double quadOut(double ratio) {
    return mirrored<quadIn>(ratio);
}

double quadInOut(double ratio) {
    return joined<quadIn, quadOut>(ratio);
}

double cubicIn(double ratio) {
    return ratio * ratio * ratio;
}

double cubicOut(double ratio) {
    return mirrored<cubicIn>(ratio);
}

double quartOut(double ratio) {
    return 1 - std::pow(1 - ratio, 4);
}

double expoInOut(double ratio) {
    return joined<expoIn, mirrored<expoIn>>(ratio);
}

double backIn(double ratio) {
    constexpr double overshoot = 1.70158;
    // The bracket is negative at first, so the curve backs away before it advances: about -0.088
    // at 0.5.
    return ratio * ratio * (ratio + overshoot * (ratio - 1));
}

double backOut(double ratio) {
    return mirrored<backIn>(ratio);
}

double elasticIn(double ratio) {
    constexpr double period = 0.3;
    return ratio == 0 ? 0 : std::exp2(10 * (ratio - 1)) * std::cos((ratio - 1) * 2 * PI / period);
}

double elasticOut(double ratio) {
    return mirrored<elasticIn>(ratio);
}

double bounceIn(double ratio) {
    return mirrored<bounceOut>(ratio);
}

double bounceOut(double ratio) {
    // A fall and three bounces, each a parabola half as wide as the one before.
    struct Arc {
        double end, apex, height;
    };
    // Each height is 1 less the square of the arc's half width, as in 1 - 0.5 * 0.5 = 0.75, so
    // that neighbouring arcs meet at 1. A ratio of 0.5 is time 1.375, in the second arc: 0.125 *
    // 0.125 + 0.75 = 0.765625.
    constexpr Arc arcs[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    const double time = ratio * 2.75;
    for (const Arc& arc : arcs) {
        if (time < arc.end) {
            return (time - arc.apex) * (time - arc.apex) + arc.height;
        }
    }
    // A ratio of 1 is time 2.75, which is below no arc's end.
    return 1;
}

Easing byName(std::string_view name) {
    static const NamedEasings easings = [] {
        NamedEasings all{{"linear", linear}};
        addFamily<cubicIn, cubicOut>(all, "");
        addFamily<backIn, backOut>(all, "Back");
        addFamily<elasticIn, elasticOut>(all, "Elastic");
        addFamily<bounceIn, bounceOut>(all, "Bounce");
        return all;
    }();
    const auto found = easings.find(name);
    if (found == easings.end()) {
        throw ArgumentError("Unknown easing: " + std::string(name));
    }
    return found->second;
}

} // namespace platform::easing
