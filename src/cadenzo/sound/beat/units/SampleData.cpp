/*
 * Holds one measured energy and answers for its peak with fallbacks until explicit values are set.
 */
#include "cadenzo/sound/beat/units/SampleData.h"

#include "cadenzo/Prelude.h"

#include <cmath>

namespace cadenzo {

SampleData::SampleData(uint32_t timeIndex, double timeElapse, uint32_t band, double energy, double thresholdEnergy)
    : thresholdEnergy(thresholdEnergy), _timeIndex(timeIndex), _band(band), _timeElapse(timeElapse), _energy(energy) {}

uint32_t SampleData::thresholdTimeIndex() const {
    return _thresholdTimeIndex == -1 ? _timeIndex : static_cast<uint32_t>(_thresholdTimeIndex);
}

double SampleData::thresholdDiff() const {
    // NaN marks an unset difference, so that 0 and negative values can be set. Unset, an energy of
    // 2 with a threshold energy of 5 gives 3.
    return std::isnan(_thresholdDiff) ? thresholdEnergy - _energy : _thresholdDiff;
}

void SampleData::print() const {
    trace("{}\t{}\t{}\t{}", numberToText(_timeElapse), _band, numberToText(_energy), numberToText(thresholdEnergy));
}

} // namespace cadenzo
