/*
 * Buffers incoming PCM as floats and eats it step by step. Appending adds whole frames at the end,
 * and each step moves an offset past the samples it used, then reports the analyser's current
 * values for the reported bands.
 */
#include "cadenzo/sound/beat/SpectrumSteps.h"

#include <cstring>

namespace cadenzo {

namespace {

/// Every fourth step repeats the values of the one before. Stored charts depend on it.
constexpr uint32_t REPEAT_PERIOD = 4;

} // namespace

SpectrumSteps::SpectrumSteps(SpectrumAnalyser analyser, int sourceChannels)
    : _analyser(std::move(analyser)), _reportedBands(sourceChannels == 1 ? numBands() / 2 : numBands()) {}

void SpectrumSteps::append(std::span<const std::byte> pcm) {
    // Used samples are dropped only here, so a step need not shift the buffer.
    _samples.erase(_samples.begin(), _samples.begin() + static_cast<ptrdiff_t>(std::exchange(_consumed, 0)));
    const size_t count = pcm.size() / pcm::FRAME_BYTES * pcm::CHANNELS;
    if (count > 0) {
        _samples.resize(_samples.size() + count);
        std::memcpy(&_samples[_samples.size() - count], pcm.data(), count * sizeof(float));
    }
}

void SpectrumSteps::step(const Report& report) {
    const size_t count = std::min(FRAMES * pcm::CHANNELS, _samples.size() - _consumed);
    // Steps 1, 5, 9 and so on skip the analysis but still use up their samples.
    if (_index % REPEAT_PERIOD != 0) {
        _analyser.analyse(std::span(_samples).subspan(_consumed, count));
    }
    _consumed += count;
    ++_index;
    for (uint32_t band = 0; band < _reportedBands; ++band) {
        report(_index, (_index + 1.0 + band) / PER_SECOND, band, lastValues()[band]);
    }
}

} // namespace cadenzo
