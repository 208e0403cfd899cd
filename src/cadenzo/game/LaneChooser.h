#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/util/XORShiftStar32.h"

#include <array>

namespace cadenzo {

/// Chooses the lane of each main note of one play: soft beats go left and strong ones right, and rules against
/// repetition then spread them. Without random track, the same beats always give the same lanes.
class LaneChooser {
public:
    LaneChooser(int numTrack, bool hasRandomTrack) : _numTrack(numTrack), _hasRandomTrack(hasRandomTrack) {}

    /// `average` and `stdev` describe the strengths of the beats around this one.
    int next(double peakEnergy, double average, double stdev);

private:
    int laneByStrength(double peakEnergy, double average, double stdev) const;
    void drawRandomOffset();
    int avoidRepeats(int lane);

    int _numTrack;
    bool _hasRandomTrack;
    /// The lanes of the last three main notes, newest first.
    std::array<int, 3> _history = {-1, -1, -1};
    int _beatCounter = 0;
    int _randomTrack = 0;
    XORShiftStar32 _rngRandomTrack;
    XORShiftStar32 _rngOffsetTrack{7958};
};

} // namespace cadenzo
