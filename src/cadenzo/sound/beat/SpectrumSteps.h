#pragma once

#include "cadenzo/Prelude.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/SpectrumAnalyser.h"

namespace cadenzo {

/// Cuts PCM into analysis steps and gives the band values of each.
class SpectrumSteps {
public:
    static constexpr int PER_SECOND = 42;
    static constexpr size_t FRAMES = pcm::SAMPLE_RATE / PER_SECOND;
    /// The linear bands that songs are analysed in.
    static constexpr int SONG_BANDS = 32;

    /// Takes the step's number, which counts from 1, a time in seconds, the band and its value.
    using Report = std::function<void(uint32_t, double, uint32_t, double)>;

    /// Of a source with one channel, only the lower half of the bands is reported.
    explicit SpectrumSteps(SpectrumAnalyser analyser, int sourceChannels = 2);

    size_t numBands() const { return _analyser.numBands(); }
    const std::vector<double>& lastValues() const { return _analyser.values(); }
    uint32_t stepsDone() const { return _index; }
    /// The PCM that waits to be analysed.
    size_t bufferedBytes() const { return (_samples.size() - _consumed) * sizeof(float); }
    bool hasWholeStep() const { return bufferedBytes() >= FRAMES * pcm::FRAME_BYTES; }

    /// Whole frames of floats in the machine's byte order.
    void append(std::span<const std::byte> pcm);
    /// Analyses one step, or what is left of the last one.
    void step(const Report& report);

private:
    SpectrumAnalyser _analyser;
    size_t _reportedBands;
    std::vector<float> _samples;
    size_t _consumed = 0;
    uint32_t _index = 0;
};

} // namespace cadenzo
