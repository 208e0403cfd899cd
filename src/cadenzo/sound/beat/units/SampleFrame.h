#pragma once

#include "cadenzo/sound/beat/units/BaseGroup.h"

#include <string_view>

namespace cadenzo {

/// A group of samples with a count and energy sums for each band.
class SampleFrame : public BaseGroup {
public:
    static constexpr std::string_view PRINT_NUM_SAMPLES = "PRINT_NUM_SAMPLES";
    static constexpr std::string_view PRINT_ENERGY = "PRINT_ENERGY";
    static constexpr std::string_view PRINT_THRESHOLD_ENERGY = "PRINT_THRESHOLD_ENERGY";

    explicit SampleFrame(uint32_t numBands);

    void addSample(const SampleData& sample) override;

    /// Traces one line with a column for each band, holding the figure that `type` names.
    void print(uint32_t timeIndex, std::string_view type, bool validOnly = true) const;

    /// The number of samples in each band.
    std::vector<uint32_t> numSamples;

private:
    std::vector<double> _energy;
    std::vector<double> _thresholdEnergy;
};

} // namespace cadenzo
