#include "platform/tween/Easing.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <map>
#include <string>

namespace platform::easing {

namespace {

/// One curve for the first half of the way and another for the second.
template <Easing First, Easing Second>
double combined(double ratio) {
    return ratio < 0.5 ? First(2 * ratio) / 2 : 0.5 + Second(2 * ratio - 1) / 2;
}

double mirrored(Easing curve, double ratio) {
    return 1 - curve(1 - ratio);
}

using Curves = std::map<std::string, Easing, std::less<>>;

template <Easing In, Easing Out>
void addFamily(Curves& curves, const std::string& suffix) {
    curves["easeIn" + suffix] = In;
    curves["easeOut" + suffix] = Out;
    curves["easeInOut" + suffix] = combined<In, Out>;
    curves["easeOutIn" + suffix] = combined<Out, In>;
}

Curves namedCurves() {
    Curves curves{{"linear", linear}};
    addFamily<cubicIn, cubicOut>(curves, "");
    addFamily<backIn, backOut>(curves, "Back");
    addFamily<elasticIn, elasticOut>(curves, "Elastic");
    addFamily<bounceIn, bounceOut>(curves, "Bounce");
    return curves;
}

} // namespace

double linear(double ratio) {
    return ratio;
}

double quadIn(double ratio) {
    return ratio * ratio;
}

double quadOut(double ratio) {
    return mirrored(quadIn, ratio);
}

double quadInOut(double ratio) {
    return combined<quadIn, quadOut>(ratio);
}

double cubicIn(double ratio) {
    return ratio * ratio * ratio;
}

double cubicOut(double ratio) {
    return mirrored(cubicIn, ratio);
}

double backIn(double ratio) {
    // It backs off by a tenth of the way.
    constexpr double OVERSHOOT = 1.70158;
    return ratio * ratio * (ratio + OVERSHOOT * (ratio - 1));
}

double backOut(double ratio) {
    return mirrored(backIn, ratio);
}

double elasticIn(double ratio) {
    return mirrored(elasticOut, ratio);
}

double elasticOut(double ratio) {
    constexpr double PERIOD = 0.3;
    return ratio >= 1 ? 1 : 1 - std::exp2(-10 * ratio) * std::cos(2 * PI * ratio / PERIOD);
}

double bounceIn(double ratio) {
    return mirrored(bounceOut, ratio);
}

double bounceOut(double ratio) {
    // A fall that takes one unit of time, then three bounces, each half as long as the one before.
    double time = ratio * 2.75;
    double halfLength = 1;
    while (time > halfLength && halfLength > 0.125) {
        time -= 1.5 * halfLength;
        halfLength /= 2;
    }
    return 1 - halfLength * halfLength + time * time;
}

Easing byName(std::string_view name) {
    static const Curves curves = namedCurves();
    const auto found = curves.find(name);
    if (found == curves.end()) {
        throw ArgumentError("Unknown easing: " + std::string(name));
    }
    return found->second;
}

} // namespace platform::easing
