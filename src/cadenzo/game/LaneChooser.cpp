/*
 * Turns a beat's strength into a lane and then bends the result: mirrored late in a cycle, moved
 * when it repeats. The counter, the history and the random generators carry over from call to
 * call, so the notes have to be passed in order.
 */
#include "cadenzo/game/LaneChooser.h"

#include "platform/core/Runtime.h"

#include <algorithm>
#include <map>

namespace cadenzo {

namespace {

/// Notes come in cycles, and the end of each is mirrored.
constexpr int CYCLE_LENGTH = 20;
constexpr int LAST_UNMIRRORED = 10;
constexpr int NOTES_PER_RANDOM_OFFSET = 10;
constexpr int RANDOM_RESTART_RANGE = 9;

/// For each lane count, the borders between the lanes in standard deviations from the average strength.
const std::map<int, std::vector<double>> LANE_BORDERS = {
    {2, {0}}, {3, {-0.5, 0.5}}, {4, {-0.6, 0, 0.6}}, {5, {-1.25, -0.5, 0.5, 1.25}}, {6, {-1, -0.4, 0, 0.4, 1}},
};

} // namespace

int LaneChooser::next(double peakEnergy, double average, double stdev) {
    // Lane counts without borders get lane 0, and leave the state as it was.
    if (!LANE_BORDERS.contains(_numTrack)) {
        return 0;
    }
    int lane = laneByStrength(peakEnergy, average, stdev);
    if (_hasRandomTrack && _beatCounter % NOTES_PER_RANDOM_OFFSET == 0) {
        drawRandomOffset();
    }
    if (_beatCounter > LAST_UNMIRRORED) {
        lane = _numTrack - 1 - lane;
    }
    lane = avoidRepeats(lane);

    _history = {lane, _history[0], _history[1]};
    _beatCounter = (_beatCounter + 1) % CYCLE_LENGTH;
    return lane;
}

int LaneChooser::laneByStrength(double peakEnergy, double average, double stdev) const {
    const std::vector<double>& borders = LANE_BORDERS.at(_numTrack);
    // True when the beat lies below the border. With four lanes, average 10 and deviation 2, the
    // borders are 8.8, 10 and 11.2, so 10.5 gives lane 2.
    const auto isAbove = [&](double border) { return peakEnergy < average + border * stdev; };
    return static_cast<int>(std::ranges::find_if(borders, isAbove) - borders.begin());
}

void LaneChooser::drawRandomOffset() {
    if (_beatCounter == 0) {
        _beatCounter = toInt32(Runtime::current().random() * RANDOM_RESTART_RANGE);
    }
    _randomTrack = toInt32(_rngRandomTrack.random(_numTrack));
}

int LaneChooser::avoidRepeats(int lane) {
    if (lane == _history[0]) {
        const int shift = toInt32(_rngOffsetTrack.random(2)) - 1;
        lane = (lane + _randomTrack + shift + 4) % _numTrack;
    }
    // A lane that took the last three notes is not given a fourth: a new one is drawn, and moved
    // on by one if it is the same.
    if (std::ranges::count(_history, lane) == std::ssize(_history)) {
        lane = toInt32(_rngOffsetTrack.random(_numTrack - 1));
        if (lane == _history[0]) {
            ++lane;
        }
    }
    return lane % _numTrack;
}

} // namespace cadenzo
