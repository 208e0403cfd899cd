/*
 * Measures the mean magnitude of stereo sound in frequency bands with FFmpeg's real Fourier
 * transform. The factories linear and logarithmic lay out the band edges as shares of half the
 * sample rate, and the constructor turns them into bin indices once. After that, analyse mixes to
 * mono, transforms and averages, using the same buffers each time, so its result stands only until
 * the next call.
 */
#include "platform/audio/SpectrumAnalyser.h"

#include "platform/audio/Pcm.h"
#include "platform/core/Error.h"

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/tx.h>
}

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {
namespace {

/// Puts the strongest beats of ordinary music where the detection expects them.
constexpr double MAGNITUDE_SCALE = 0.7;

void requireBands(int count) {
    if (count < 1) {
        throw ArgumentError("A spectrum needs at least one band.");
    }
}

} // namespace

struct SpectrumAnalyser::Transform {
    // A real transform of n points gives n / 2 + 1 bins, from 0 Hz to half the sample rate
    // inclusive.
    explicit Transform(std::size_t points)
        : points(points), input(static_cast<float*>(av_calloc(points + 2, sizeof(float)))),
          bins(static_cast<AVComplexFloat*>(av_calloc(points / 2 + 1, sizeof(AVComplexFloat)))) {
        const float unscaled = 1;
        if (av_tx_init(&context, &run, AV_TX_FLOAT_RDFT, 0, static_cast<int>(points), &unscaled, 0) < 0) {
            throw Error("Cannot set up the Fourier transform.");
        }
    }
    ~Transform() { av_tx_uninit(&context); }

    struct Free {
        void operator()(void* memory) const { av_free(memory); }
    };

    std::size_t points;
    // FFmpeg's own allocator aligns these for its vector code.
    std::unique_ptr<float, Free> input;
    std::unique_ptr<AVComplexFloat, Free> bins;
    AVTXContext* context = nullptr;
    av_tx_fn run = nullptr;
};

SpectrumAnalyser SpectrumAnalyser::linear(std::size_t maxFrames, int numBands) {
    requireBands(numBands);
    std::vector<double> edges;
    for (int band = 0; band <= numBands; ++band) {
        edges.push_back(static_cast<double>(band) / numBands);
    }
    return {maxFrames, edges};
}

SpectrumAnalyser SpectrumAnalyser::logarithmic(std::size_t maxFrames, int minBandwidth, int bandsPerOctave) {
    requireBands(bandsPerOctave);
    double top = 1;
    // Halves the limit of the lowest octave while its half would still be wider than
    // `minBandwidth`. At 44100 samples a second and 200 Hz it ends at 1/64, or about 344 Hz, since
    // half of that is 172. The minimum of 1 keeps the loop short for zero or negative widths.
    while (top / 2 * pcm::SAMPLE_RATE / 2 > std::max(minBandwidth, 1)) {
        top /= 2;
    }
    std::vector<double> edges{0};
    // The lowest octave reaches down to 0, and each later one starts at the last edge. With `top`
    // at 1/4 and two bands an octave, the edges are 0, 1/8, 1/4, 3/8, 1/2, 3/4 and 1. Doubling
    // undoes the halving exactly, so the last `top` is 1.
    for (; top <= 1; top *= 2) {
        const double bottom = edges.back();
        for (int band = 1; band <= bandsPerOctave; ++band) {
            edges.push_back(bottom + (top - bottom) * band / bandsPerOctave);
        }
    }
    return {maxFrames, edges};
}

// One more edge than bands is needed, as each band ends where the next begins. For 1000 frames the
// transform has 1024 points, and an edge of 0.5 falls on bin 256.
SpectrumAnalyser::SpectrumAnalyser(std::size_t maxFrames, const std::vector<double>& edges)
    : _transform(std::make_unique<Transform>(std::bit_ceil(maxFrames))), _values(edges.size() - 1) {
    for (const double edge : edges) {
        _firstBins.push_back(static_cast<std::size_t>(edge * static_cast<double>(_transform->points) / 2));
    }
}

SpectrumAnalyser::SpectrumAnalyser(SpectrumAnalyser&&) noexcept = default;
SpectrumAnalyser& SpectrumAnalyser::operator=(SpectrumAnalyser&&) noexcept = default;
SpectrumAnalyser::~SpectrumAnalyser() = default;

void SpectrumAnalyser::analyse(std::span<const float> samples) {
    // Frames beyond the transform's size are left out.
    const std::size_t frames = std::min(samples.size() / pcm::CHANNELS, _transform->points);
    const float* stereo = samples.data();
    float* mono = _transform->input.get();
    for (std::size_t frame = 0; frame < frames; ++frame) {
        mono[frame] = (stereo[2 * frame] + stereo[2 * frame + 1]) / 2;
    }
    std::fill(mono + frames, mono + _transform->points, 0.0F);

    AVComplexFloat* bins = _transform->bins.get();
    _transform->run(_transform->context, bins, mono, sizeof(float));

    for (std::size_t band = 0; band < _values.size(); ++band) {
        const std::size_t first = _firstBins[band];
        // A band narrower than one bin still reads the bin it starts in, which its neighbour may
        // read too. `end` itself is not summed, so the bin at exactly half the sample rate stays
        // out when the last band is wider than that.
        const std::size_t end = std::max(_firstBins[band + 1], first + 1);
        double sum = 0;
        for (std::size_t bin = first; bin < end; ++bin) {
            sum += std::sqrt(bins[bin].re * bins[bin].re + bins[bin].im * bins[bin].im);
        }
        _values[band] = sum * MAGNITUDE_SCALE / static_cast<double>(end - first);
    }
}

} // namespace platform
