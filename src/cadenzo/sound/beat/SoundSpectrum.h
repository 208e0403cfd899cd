#pragma once

#include "cadenzo/sound/beat/ISoundSpectrumListener.h"
#include "cadenzo/sound/beat/SpectrumSteps.h"
#include "platform/tween/Juggler.h"
#include "vantor/game/func/FuncLoader.h"

#include <optional>

namespace vantor {
class Mp3Sound;
}

namespace cadenzo {

class AVCenter;
struct SoundItem;

/// The loading step that reads a song's PCM and reports its spectrum, step by step, to a listener.
///
/// Frames of reading, up to a cap, alternate with frames of analysing. After a failure it shows one alert and does no
/// more, so that part of a song is never taken for all of it.
class SoundSpectrum : public FuncLoader, public IAnimatable {
public:
    static constexpr int SPECTRUM_PER_SECOND = SpectrumSteps::PER_SECOND;
    static constexpr int SAMPLE_RATE = pcm::SAMPLE_RATE;
    /// How much PCM may wait to be analysed: about 45 seconds.
    static constexpr size_t MAX_STACK_EXTRACTED_BYTES = 15 * 1024 * 1024;

    explicit SoundSpectrum(ISoundSpectrumListener* listener, bool hasChart = false, bool isDetailDebug = false);
    ~SoundSpectrum() override;

    /// Choose the bands before the source. They are logarithmic until a linear count is given.
    SoundSpectrum* initLinearAverages(int numOfBands = 10);
    SoundSpectrum* initLogarithmicAverages(int minBandwidth = 22, int bandsPerOctave = 1);
    /// Only notes the range: every band is reported.
    SoundSpectrum* ignoreBands(uint32_t from, uint32_t to);

    void setTargetSound(Mp3Sound* sound);
    /// Shows an alert when the device has no audio extension.
    void setSoundItem(AVCenter* center, const SoundItem& item);

    double spectrumsPerSecond() const { return SPECTRUM_PER_SECOND; }
    /// 0 without a source.
    int numOfBands() const { return _steps ? static_cast<int>(_steps->numBands()) : 0; }

    /// With a chart, draws the bands of the step at the chart's time on the overlay.
    void advanceTime(double time) override;
    bool destroy(bool validateDispose = false) override;

    /// Hooks for a developer's diagnostics, which keep nothing.
    static void recordDebug(std::string_view /*text*/) {}
    static void showLastDebug() {}

    /// A failure alert has been shown.
    bool hasError = false;
    /// A sensitivity for listeners; the spectrum itself doesn't use it.
    double C = 1.5;

protected:
    double defaultProgressFunc() const override;

    /// The band values of each step that the chart shows, for a subclass to fill.
    std::vector<std::vector<double>> _chartData;

private:
    void setUp(double duration, int channels);
    void work();
    bool isBufferFull() const { return _steps->bufferedBytes() >= MAX_STACK_EXTRACTED_BYTES; }
    bool hasTimeLeft() const;
    void read();
    void readMp3();
    void readExtension();
    void finishReading();
    void analyse();
    /// An empty title is that of an ordinary issue.
    void fail(const std::string& message, const std::string& title = {});
    void failAsUnsupported();

    Weak<ISoundSpectrumListener> _listener;
    bool _hasChart;
    bool _isDetailDebug;
    int _numOfBands = -1;
    int _minBandwidth = 22;
    int _bandsPerOctave = 1;
    std::pair<uint32_t, uint32_t> _ignoredBands;

    Ref<Mp3Sound> _mp3Sound;
    Ref<AVCenter> _avCenter;
    std::optional<SpectrumSteps> _steps;
    Bytes _clipSoundData;

    // In frames.
    uint64_t _totalSamples = 0;
    uint64_t _extractSamples = 0;
    bool _isBytesLoadComplete = false;
    bool _isAnalysisComplete = false;
    /// When this frame's work must end, on the runtime's clock.
    double _deadline = 0;
    double _timeElapse = 0;
};

} // namespace cadenzo
