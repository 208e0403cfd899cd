#pragma once

#include <memory>
#include <span>
#include <vector>

namespace platform {

/// Measures how strong a short stretch of sound is in each of a number of frequency bands.
///
/// The stretch is mixed to mono and padded with zeros to a power of two, without a window. The beat detection's
/// thresholds depend on the scale of the result, and stored charts on every detail.
class SpectrumAnalyser {
public:
    /// Bands of equal width, from 0 Hz to half the sample rate.
    static SpectrumAnalyser linear(std::size_t maxFrames, int numBands);
    /// Octaves down from half the sample rate until one is no wider than `minBandwidth` Hz, each cut into equal bands.
    static SpectrumAnalyser logarithmic(std::size_t maxFrames, int minBandwidth, int bandsPerOctave);

    SpectrumAnalyser(SpectrumAnalyser&&) noexcept;
    SpectrumAnalyser& operator=(SpectrumAnalyser&&) noexcept;
    ~SpectrumAnalyser();

    std::size_t numBands() const { return _values.size(); }
    /// The mean magnitude in each band of the stereo `samples`.
    void analyse(std::span<const float> samples);
    /// The result of the last analysis; zeros before the first.
    const std::vector<double>& values() const { return _values; }

private:
    struct Transform;

    /// `edges` are the bands' limits, as shares of half the sample rate.
    SpectrumAnalyser(std::size_t maxFrames, const std::vector<double>& edges);

    std::unique_ptr<Transform> _transform;
    std::vector<std::size_t> _firstBins;
    std::vector<double> _values;
};

} // namespace platform
