/*
 * Counts additions apart from the stored list, so the plain count can differ from the list's size,
 * while the valid-only count reads the current flags.
 */
#include "cadenzo/sound/beat/units/BaseGroup.h"

#include <algorithm>

namespace cadenzo {

uint32_t BaseGroup::getNumSample(bool validOnly) const {
    return validOnly ? static_cast<uint32_t>(std::ranges::count_if(_samples, &SampleData::isValid)) : _numSample;
}

void BaseGroup::addSample(const SampleData& sample) {
    ++_numSample;
    _samples.push_back(sample);
}

void BaseGroup::setIsValid(bool value) {
    for (SampleData& sample : _samples) {
        sample.setIsValid(value);
    }
}

} // namespace cadenzo
