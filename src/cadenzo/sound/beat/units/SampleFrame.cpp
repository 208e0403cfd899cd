/*
 * Adds samples to per-band totals as they arrive and prints those totals as a line of text. The
 * totals are not revised when a sample's flag changes later.
 */
#include "cadenzo/sound/beat/units/SampleFrame.h"

#include "cadenzo/Prelude.h"

#include <cmath>

namespace cadenzo {

SampleFrame::SampleFrame(uint32_t numBands) : numSamples(numBands), _energy(numBands), _thresholdEnergy(numBands) {}

void SampleFrame::addSample(const SampleData& sample) {
    BaseGroup::addSample(sample);
    // A sample without a real band joins the list but no band's totals.
    if (sample.band() < _energy.size()) {
        ++numSamples.at(sample.band());
        _energy[sample.band()] += sample.energy();
        _thresholdEnergy[sample.band()] += sample.thresholdEnergy;
    }
}

void SampleFrame::print(uint32_t timeIndex, std::string_view type, bool validOnly) const {
    if (validOnly) {
        // The valid samples are summed afresh in a temporary frame, which then prints without
        // filtering.
        SampleFrame valid(static_cast<uint32_t>(_energy.size()));
        for (const SampleData& sample : _samples) {
            if (sample.isValid()) {
                valid.addSample(sample);
            }
        }
        valid.print(timeIndex, type, false);
        return;
    }
    const std::vector<double>& sums = type == PRINT_ENERGY ? _energy : _thresholdEnergy;
    std::string line = std::to_string(timeIndex);
    for (size_t band = 0; band < sums.size(); ++band) {
        line += '\t';
        // Sums are cut to one decimal, so 3.78 prints as 3.7.
        line += numberToText(type == PRINT_NUM_SAMPLES ? numSamples.at(band) : std::trunc(sums[band] * 10) / 10);
    }
    trace("{}", line);
}

} // namespace cadenzo
