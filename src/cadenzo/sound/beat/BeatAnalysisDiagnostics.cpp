/*
 * Groups the valid samples into frames of equal duration, switches samples on and off by band,
 * prints the state of the analysis and shows the notes live. Frames hold what was valid when
 * `generateFrames` ran, so later changes of the flags need a new run.
 */
#include "cadenzo/sound/beat/BeatAnalysis.h"

#include "platform/display/Engine.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace cadenzo {

namespace {

constexpr double CHART_SIZE = 100;
constexpr uint32_t CHART_NOTE_COLOR = 0x6600CC;

} // namespace

void BeatAnalysis::generateFrames(bool /*validateOnly*/) {
    // Also refuses NaN. With a duration of 0 the end of the frame would never reach the sample,
    // and the loop below would not finish.
    if (!(_frameDuration > 0)) {
        throw Error("A frame must last some time.");
    }
    _frames.clear();
    double frameEnd = 0;
    for (const SampleData& sample : getValidSamples()) {
        // Silence gives empty frames: at a duration of 1, samples at 0.5, 1.0 and 3.2 fill frames
        // 0, 0 and 3. The samples must come in order of time, since a frame once passed is not
        // reopened.
        while (_frames.empty() || sample.timeElapse() > frameEnd) {
            frameEnd += _frameDuration;
            _frames.emplace_back(_numBands);
        }
        _frames.back().addSample(sample);
    }
}

void BeatAnalysis::setIsValidInBand(uint32_t band, bool value) {
    for (SampleData& sample : _samples) {
        if (sample.band() == band) {
            sample.setIsValid(value);
        }
    }
}

void BeatAnalysis::setIsValidInAllBand(bool value) {
    setIsValid(value);
}

std::vector<SampleData> BeatAnalysis::getValidSamples(std::vector<SampleData> samples) const {
    std::ranges::copy_if(_samples, std::back_inserter(samples), &SampleData::isValid);
    return samples;
}

double BeatAnalysis::firstTimeElapse() const {
    const auto first = std::ranges::find_if(_samples, &SampleData::isValid);
    return first == _samples.end() ? NaN : first->timeElapse();
}

void BeatAnalysis::printSamples() const {
    std::ranges::for_each(_samples, &SampleData::print);
}

void BeatAnalysis::printFrames(std::string_view type, uint32_t maxIndex, bool validOnly) const {
    for (uint32_t index = 0; index < _frames.size() && index <= maxIndex; ++index) {
        _frames[index].print(index, type, validOnly);
    }
    // The analysis is itself a frame with all the samples, printed last under the next free index.
    print(static_cast<uint32_t>(_frames.size()), type, validOnly);
}

void BeatAnalysis::printPeakTracks(uint32_t maxTimeIndex) const {
    for (const SampleData* peak : _peakTracks) {
        if (peak != nullptr && peak->timeIndex() <= maxTimeIndex) {
            // Needs `generatePeakTrackStat` to have run, as `value` throws for a missing
            // statistic.
            const StatData& window = _peakStats[peak->timeIndex()].value();
            trace("{}\t{}\t{}\t{}", peak->timeIndex(), numberToText(std::trunc(peak->energy() * 1000) / 1000),
                  numberToText(window.avg()), numberToText(window.vari()));
        }
    }
}

void BeatAnalysis::advanceTime(double time) {
    if (!_hasChart) {
        return;
    }
    _timeElapse += time;
    const int steps = toInt32(_timeElapse / timePerStep());
    _frameElapse += steps;
    // Keeps the rest for the next call, so that the display does not drift: at 0.025 a step, 0.06
    // advances 2 steps and leaves 0.01.
    _timeElapse -= steps * timePerStep();
    renderSpectrum();
}

void BeatAnalysis::renderSpectrum() {
    Sprite* overlay = Engine::current()->nativeOverlay();
    overlay->removeChildren();
    overlay->addChild(make<Quad>(CHART_SIZE, CHART_SIZE, isNote(peakAt(_frameElapse)) ? CHART_NOTE_COLOR : 0x000000));
}

} // namespace cadenzo
