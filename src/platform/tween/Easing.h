#pragma once

#include <cmath>
#include <string_view>

namespace platform {

/// Maps a tween's elapsed share of time to its share of the way; 0 gives 0 and 1 gives 1.
using Easing = double (*)(double ratio);

namespace easing {

double linear(double ratio);
double quadIn(double ratio);
double quadOut(double ratio);
double quadInOut(double ratio);
double cubicIn(double ratio);
double cubicOut(double ratio);
inline double quartOut(double ratio) {
    return 1 - std::pow(1 - ratio, 4);
}
inline double expoInOut(double ratio) {
    if (ratio <= 0 || ratio >= 1) {
        return ratio <= 0 ? 0 : 1;
    }
    return ratio < 0.5 ? std::exp2(20 * ratio - 10) / 2 : 1 - std::exp2(10 - 20 * ratio) / 2;
}
double backIn(double ratio);
double backOut(double ratio);
double elasticIn(double ratio);
double elasticOut(double ratio);
double bounceIn(double ratio);
double bounceOut(double ratio);

/// "linear", or "easeIn", "easeOut", "easeInOut", "easeOutIn", alone (cubic) or followed by "Back", "Elastic" or
/// "Bounce". Any other name is an `ArgumentError`.
Easing byName(std::string_view name);

} // namespace easing
} // namespace platform
