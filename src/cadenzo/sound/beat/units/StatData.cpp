/*
 * Keeps a running sum for the mean, and goes through the samples again whenever the variance is
 * asked for.
 */
#include "cadenzo/sound/beat/units/StatData.h"

#include "cadenzo/Prelude.h"

namespace cadenzo {

namespace {

double squared(double value) {
    return value * value;
}

} // namespace

StatData::StatData(uint32_t numFrames) : _numFrames(numFrames) {
    _samples.reserve(numFrames);
}

void StatData::addSample(const SampleData& sample) {
    BaseGroup::addSample(sample);
    _sum += sample.energy();
    if (_samples.size() > _numFrames) {
        throw Error("");
    }
}

double StatData::vari() const {
    const double mean = avg();
    double sum = 0;
    for (const SampleData& sample : _samples) {
        sum += squared(sample.energy() - mean);
    }
    const double emptySlots = _numFrames - static_cast<double>(_samples.size());
    // Each empty slot deviates by the whole mean. Energies 2 and 2 in four slots have mean 1 and
    // variance (2 + 2) / 4 = 1.
    return (sum + emptySlots * squared(mean)) / _numFrames;
}

bool StatData::checkAbovePercentile(double value) const {
    // Squaring loses the sign, hence the mean check first.
    return checkAboveMean(value) && vari() < squared(value - avg());
}

} // namespace cadenzo
