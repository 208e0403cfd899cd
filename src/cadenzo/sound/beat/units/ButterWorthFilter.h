#pragma once

#include <array>
#include <limits>
#include <string_view>

namespace cadenzo {

/// A second-order low-pass or high-pass filter.
class ButterWorthFilter {
public:
    static constexpr std::string_view TYPE_LOW_PASS = "TYPE_LOW_PASS";
    static constexpr std::string_view TYPE_HIGH_PASS = "TYPE_HIGH_PASS";

    /// Without a cut-off `frequency`, half the sample rate is taken.
    explicit ButterWorthFilter(std::string_view type, double frequency = std::numeric_limits<double>::quiet_NaN(),
                               int sampleRate = 44100, double resonance = 1);

    /// Feeds the next input and gives the new output.
    double updateInput(double value);
    double output() const { return _outputHistory[0]; }

private:
    double _a1, _a2, _a3, _b1, _b2;
    std::array<double, 2> _inputHistory{};
    std::array<double, 2> _outputHistory{};
};

} // namespace cadenzo
