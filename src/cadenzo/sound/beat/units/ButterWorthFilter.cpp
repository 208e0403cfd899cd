/*
 * Works out five coefficients once, then computes each output from the current input and the last
 * two inputs and outputs. Calls must therefore follow the order of the signal.
 */
#include "cadenzo/sound/beat/units/ButterWorthFilter.h"

#include "cadenzo/Prelude.h"

#include <cmath>
#include <numbers>

namespace cadenzo {

ButterWorthFilter::ButterWorthFilter(std::string_view type, double frequency, int sampleRate, double resonance) {
    if (type != TYPE_LOW_PASS && type != TYPE_HIGH_PASS) {
        throw Error("Unknown filter type.");
    }
    const double cutOff = std::isnan(frequency) ? sampleRate / 2.0 : frequency;
    const double tangent = std::tan(std::numbers::pi * cutOff / sampleRate);
    // At a quarter of the sample rate the tangent is 1, so with a resonance of 1 a low-pass gets
    // 1/3, 2/3, 1/3 for the inputs and 0, 1/3 for the outputs.
    const double c = type == TYPE_LOW_PASS ? 1 / tangent : tangent;
    const double sign = type == TYPE_LOW_PASS ? 1 : -1;
    _a1 = 1 / (1 + resonance * c + c * c);
    _a2 = sign * 2 * _a1;
    _a3 = _a1;
    _b1 = sign * 2 * (1 - c * c) * _a1;
    _b2 = (1 - resonance * c + c * c) * _a1;
}

double ButterWorthFilter::updateInput(double value) {
    const double result = _a1 * value + _a2 * _inputHistory[0] + _a3 * _inputHistory[1] - _b1 * _outputHistory[0] -
                          _b2 * _outputHistory[1];
    _inputHistory = {value, _inputHistory[0]};
    _outputHistory = {result, _outputHistory[0]};
    return result;
}

} // namespace cadenzo
