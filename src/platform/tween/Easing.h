#pragma once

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
double quartOut(double ratio);
double expoInOut(double ratio);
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
