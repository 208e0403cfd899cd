/*
 * Turns the sound of a song into band values per step for a listener, in slices short enough to
 * share the thread. setTargetSound or setSoundItem chooses the source and has setUp build _steps;
 * after that, a call of work either reads into its buffer or analyses what is there. Once
 * finishReading has marked the data complete, the rest is analysed and the listener is told. An
 * error in reading or setting up ends in fail, which stops further work.
 */
#include "cadenzo/sound/beat/SoundSpectrum.h"

#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Translation.h"
#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "platform/display/Quad.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/sound/mp3/Mp3Sound.h"

namespace cadenzo {

namespace {

// The time one call of work may take. The loops check it between pieces, so a call can overrun by
// one piece.
constexpr double SECONDS_PER_FRAME = 0.9;
constexpr int BITS_PER_SAMPLE = 32;

constexpr double CHART_BAR_WIDTH = 8;
constexpr double CHART_HEIGHT = 100;

} // namespace

SoundSpectrum::SoundSpectrum(ISoundSpectrumListener* listener, bool hasChart, bool isDetailDebug)
    : FuncLoader("[Function] Interpretating...", [this] { work(); }), _listener(listener), _hasChart(hasChart),
      _isDetailDebug(isDetailDebug) {}

SoundSpectrum::~SoundSpectrum() = default;

// Must come before the sound is set, because setUp builds the analyser from it. A number of 0 or
// more selects linear bands.
SoundSpectrum* SoundSpectrum::initLinearAverages(int numOfBands) {
    _numOfBands = numOfBands;
    return this;
}

// Takes effect only while _numOfBands is negative, and like the linear setting must be made before
// the sound is set.
SoundSpectrum* SoundSpectrum::initLogarithmicAverages(int minBandwidth, int bandsPerOctave) {
    _minBandwidth = minBandwidth;
    _bandsPerOctave = bandsPerOctave;
    return this;
}

SoundSpectrum* SoundSpectrum::ignoreBands(uint32_t from, uint32_t to) {
    _ignoredBands = {from, to};
    return this;
}

void SoundSpectrum::setTargetSound(Mp3Sound* sound) {
    _mp3Sound = sound;
    // Two channels are assumed when the sound carries no info.
    setUp(sound->duration(), sound->info() ? sound->info()->channels : 2);
}

void SoundSpectrum::setSoundItem(AVCenter* center, const SoundItem& item) {
    // Returning here leaves _steps unset, but the error flag already keeps work from going
    // further.
    if (!AVCenter::isSupportedNow()) {
        failAsUnsupported();
        return;
    }
    _avCenter = center;
    center->setupExtraction(item.Id, SAMPLE_RATE, BITS_PER_SAMPLE, pcm::CHANNELS);
    setUp(item.duration, pcm::CHANNELS);
}

void SoundSpectrum::setUp(double duration, int channels) {
    // A duration of zero or less gives 0 samples, which work reports as a song that cannot be
    // analysed.
    _totalSamples = duration > 0 ? toUint32(duration * SAMPLE_RATE) : 0;
    _extractSamples = 0;
    _timeElapse = 0;
    _isBytesLoadComplete = _isAnalysisComplete = false;
    _steps.emplace(_numOfBands < 0
                       ? SpectrumAnalyser::logarithmic(SpectrumSteps::FRAMES, _minBandwidth, _bandsPerOctave)
                       : SpectrumAnalyser::linear(SpectrumSteps::FRAMES, _numOfBands),
                   channels);
    trace("Spectrum/s: {}, Total Samples: {}, Channels: {}", SPECTRUM_PER_SECOND, _totalSamples, channels);
}

// Estimates progress from the steps analysed, not from the data read: 4 steps of a song 10 steps
// long give 0.4. The complete flag overrides this, so a song shorter than its stated duration
// still reaches 1.
double SoundSpectrum::defaultProgressFunc() const {
    if (_isAnalysisComplete) {
        return 1;
    }
    if (!_steps || _totalSamples == 0) {
        return 0;
    }
    return static_cast<double>(_steps->stepsDone() * SpectrumSteps::FRAMES) / static_cast<double>(_totalSamples);
}

bool SoundSpectrum::hasTimeLeft() const {
    return Runtime::current().clock().seconds() < _deadline;
}

void SoundSpectrum::work() {
    if (hasError || isCompleted()) {
        return;
    }
    _deadline = Runtime::current().clock().seconds() + SECONDS_PER_FRAME;
    if (!_steps) {
        failAsUnsupported();
    } else if (_totalSamples == 0) {
        // Tested before reading, since without a length there is no end to read to and no progress
        // to measure.
        fail(Translation::_LOCALE_MESSAGE_CANNOT_ANALYST());
    } else if (_isBytesLoadComplete || isBufferFull()) {
        analyse();
    } else {
        read();
    }
}

void SoundSpectrum::read() {
    try {
        if (_mp3Sound) {
            readMp3();
        } else if (AVCenter::isSupportedNow()) {
            readExtension();
        } else {
            failAsUnsupported();
        }
    } catch (const std::exception& error) {
        trace("[Spectrum] {}", error.what());
        fail(GUIUtil::_LOCALE_MESSAGE_ON_UNKNOWN_ERROR() + " " + Translation::_LOCALE_MESSAGE_CANNOT_ANALYST());
    }
}

// Reads at least one block per call, even with no time left, so each call gets further. Only whole
// blocks are asked for: a length of 10.5 blocks is read as 10.
void SoundSpectrum::readMp3() {
    do {
        if (_extractSamples + SpectrumSteps::FRAMES > _totalSamples) {
            finishReading();
            return;
        }
        _mp3Sound->extract(_clipSoundData, SpectrumSteps::FRAMES, static_cast<int64_t>(_extractSamples));
        _steps->append(std::as_bytes(std::span(_clipSoundData)));
        _extractSamples += SpectrumSteps::FRAMES;
        // A header can promise more than the file holds.
        if (_clipSoundData.size() < SpectrumSteps::FRAMES * pcm::FRAME_BYTES) {
            finishReading();
            return;
        }
    } while (hasTimeLeft() && !isBufferFull());
}

void SoundSpectrum::readExtension() {
    uint32_t status = _avCenter->getReaderStatus();
    for (; status == EXTRACT_READING_STATUS && hasTimeLeft() && !isBufferFull();
         status = _avCenter->getReaderStatus()) {
        if (const uint32_t frames = _avCenter->extractPCMData(); frames > 0) {
            _clipSoundData = _avCenter->getPCMData();
            _steps->append(std::as_bytes(std::span(_clipSoundData)));
            // Frames reported without any data behind them are not counted.
            _extractSamples += _clipSoundData.empty() ? 0 : frames;
        }
    }
    // A status of still reading means that only the time or the buffer ran out, so nothing is
    // decided and a later call goes on.
    if (status == EXTRACT_COMPLETE_STATUS) {
        finishReading();
    } else if (status != EXTRACT_READING_STATUS) {
        if (isDebugMode) {
            trace("[Spectrum] Fail to extracted all beats");
        }
        fail(Translation::_LOCALE_MESSAGE_ERROR_READ_SOUND_DATA());
    }
}

void SoundSpectrum::finishReading() {
    _isBytesLoadComplete = true;
    if (isDebugMode) {
        trace("[Spectrum] Extracted all samples: {}", _extractSamples);
    }
}

// Works through the buffered steps until time or data runs out. While data is still to come it
// needs a whole step; once loading is complete a shorter rest is analysed as well. Without a
// listener nothing is analysed.
void SoundSpectrum::analyse() {
    ISoundSpectrumListener* listener = _listener;
    if (listener == nullptr) {
        return;
    }
    const SpectrumSteps::Report report = [&](uint32_t step, double time, uint32_t band, double value) {
        if (_isDetailDebug) {
            trace("[Spectrum] {}\t{}\t{}", step, band, value);
        }
        // The filtered and average energies are passed as 0; only the raw band value is known
        // here.
        listener->onSampleDetected(step, time, band, value, 0, 0);
    };
    do {
        _isAnalysisComplete = _isBytesLoadComplete && _steps->bufferedBytes() == 0;
        if (_isAnalysisComplete || !(_isBytesLoadComplete || _steps->hasWholeStep())) {
            break;
        }
        _steps->step(report);
    } while (hasTimeLeft());

    if (isDebugMode) {
        // Cuts the percentage to one decimal: 0.1234 becomes 123.4, then 123, then 12.3.
        trace("[Spectrum] Beat detection progress: {}", numberToText(std::trunc(progress() * 1000) / 10));
    }
    if (isCompleted()) {
        // isCompleted can already hold while a rest is buffered, so the flag is set here too. From
        // then on work returns at once, and the listener is told only once.
        _isAnalysisComplete = true;
        listener->onCompleteDetection(this);
    }
}

void SoundSpectrum::failAsUnsupported() {
    fail(GUIUtil::_LOCALE_MESSAGE_ON_NOT_SUPPORT(), Translation::_LOCALE_TITLE_NO_AUDIO_CENTER());
}

// Only the first failure counts; later ones return without a second alert. The listener hears of
// it when the player closes the alert, not when the error happens.
void SoundSpectrum::fail(const std::string& message, const std::string& title) {
    if (std::exchange(hasError, true)) {
        return;
    }
    if (_avCenter) {
        _avCenter->stopExtraction();
    }
    GUIUtil::createAlertOnIssue(message, title, GUIUtil::backButtonList(tied(this, [this] {
                                    if (_listener) {
                                        _listener->onFailureDetection(this);
                                    }
                                })));
}

// Draws the values of the current step as bars on the native overlay, replacing whatever was
// there. Past the end of the chart data the last bars stay.
void SoundSpectrum::advanceTime(double time) {
    if (!_hasChart) {
        return;
    }
    _timeElapse += time;
    const uint32_t step = toUint32(_timeElapse * SPECTRUM_PER_SECOND);
    if (step >= _chartData.size()) {
        return;
    }
    Sprite* overlay = Engine::current()->nativeOverlay();
    overlay->removeChildren();
    for (const double value : _chartData[step]) {
        const auto bar = make<Quad>(CHART_BAR_WIDTH - 1, std::min(value, CHART_HEIGHT));
        // The child count before adding gives the place: 0, 8, 16 and so on, with bars 7 wide to
        // leave a gap.
        bar->setX(overlay->numChildren() * CHART_BAR_WIDTH);
        // Aligns the bars at the bottom: a value of 30 starts at 70, and values above 100 are cut
        // to the full height.
        bar->setY(CHART_HEIGHT - bar->height());
        overlay->addChild(bar);
    }
}

bool SoundSpectrum::destroy(bool validateDispose) {
    // Frees the buffered sound before the base class is torn down; defaultProgressFunc copes with
    // the missing steps.
    _steps.reset();
    _clipSoundData = Bytes();
    return FuncLoader::destroy(validateDispose);
}

} // namespace cadenzo
