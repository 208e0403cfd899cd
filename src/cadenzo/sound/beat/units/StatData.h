#pragma once

#include "cadenzo/sound/beat/units/BaseGroup.h"

namespace cadenzo {

/// Mean and variance of the energies in a window with a fixed number of slots. Empty slots count as silence.
class StatData final : public BaseGroup {
public:
    explicit StatData(uint32_t numFrames);

    /// Throws when the window is overfilled.
    void addSample(const SampleData& sample) override;

    double avg() const { return _sum / _numFrames; }
    double vari() const;

    bool checkAboveMean(double value) const { return value >= avg(); }
    /// Whether `value` lies more than one standard deviation above the mean.
    bool checkAbovePercentile(double value) const;

private:
    uint32_t _numFrames;
    double _sum = 0;
};

} // namespace cadenzo
