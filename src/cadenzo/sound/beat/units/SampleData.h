#pragma once

#include <cstdint>
#include <limits>

namespace cadenzo {

/// The energy of one band at one analysis step, with the marks and scores that the detection attaches to it.
class SampleData {
public:
    /// The band of a sample that the detection made up for a silent step.
    static constexpr uint32_t NO_BAND = std::numeric_limits<uint32_t>::max();

    SampleData(uint32_t timeIndex, double timeElapse, uint32_t band, double energy, double thresholdEnergy = 0);

    uint32_t timeIndex() const { return _timeIndex; }
    double timeElapse() const { return _timeElapse; }
    uint32_t band() const { return _band; }
    double energy() const { return _energy; }

    /// The step of the peak whose onset this sample is; its own step until one is set.
    uint32_t thresholdTimeIndex() const;
    void setThresholdTimeIndex(int32_t value) { _thresholdTimeIndex = value; }

    /// How far the sound rises from here to its peak, unless another value was set.
    double thresholdDiff() const;
    void setThresholdDiff(double value) { _thresholdDiff = value; }

    bool isValid() const { return _isValid; }
    void setIsValid(bool value = false) { _isValid = value; }

    /// A reduced sample stands for an optional beat.
    bool isReduced() const { return _isReduced; }
    void setIsReduced(bool value = false) { _isReduced = value; }

    void print() const;

    /// The energy of the peak whose onset this sample is.
    double thresholdEnergy;
    int32_t beatID = -1;
    uint32_t countSimilarEnergy = 0;
    /// One bit for each class of time gap that separates this onset from another.
    uint32_t relativeGapCode = 0;
    uint32_t relativeGapScore = 0;
    bool isHighEnergy = false;

private:
    // Ordered to leave no padding: an hour of music makes millions of these.
    bool _isValid = true;
    bool _isReduced = false;
    uint32_t _timeIndex;
    uint32_t _band;
    int32_t _thresholdTimeIndex = -1;
    double _timeElapse;
    double _energy;
    double _thresholdDiff = std::numeric_limits<double>::quiet_NaN();
};

} // namespace cadenzo
