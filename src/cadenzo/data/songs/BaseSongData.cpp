/*
 * Takes a song from loading to beats that are ready to play, and handles what can fail on the way.
 * Without stored beats, the spectrum is queued as a loader and its samples go to `_beatDetect`,
 * whose result becomes `_beats` and is saved. Preparation then sorts and thins the beats and hands
 * them to the script's statistics. Failures of playback and of preparation meet in `showFailure`,
 * which limits them to one alert.
 */
#include "cadenzo/data/songs/BaseSongData.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/game/CoreScript.h"
#include "cadenzo/sound/beat/BeatAnalysis.h"
#include "cadenzo/sound/beat/SoundSpectrum.h"
#include "platform/core/ScopeExit.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/util/Statistic.h"

namespace cadenzo {

namespace {

/// How many coming beats a note's strength is compared with when its lane is chosen.
constexpr uint32_t BEAT_WINDOW = 5;

} // namespace

BaseSongData::BaseSongData(std::optional<SoundItem> soundItem, bool isDRM)
    : _soundItem(std::move(soundItem)), _mp3(make<Mp3Sound>(this)), _isDRM(isDRM),
      _statBeat(std::make_unique<Statistic>(BEAT_WINDOW)) {}

// Defined here because the header only declares Statistic, and a unique pointer needs the full
// type to delete it.
BaseSongData::~BaseSongData() = default;

Ref<BaseSongData> BaseSongData::clone() const {
    // Only the arguments are passed on, so the clone starts without beats, progress or a script.
    return make<BaseSongData>(_soundItem, _isDRM);
}

std::string BaseSongData::durationText(double seconds) {
    // The fraction is cut, not rounded: 187.9 gives "3:07". Hours are not split off, so 3725 gives
    // "62:05".
    const int whole = toInt32(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string BaseSongData::duration() const {
    return durationText(_mp3->duration());
}

void BaseSongData::init() {
    stopSound();
    createSpectrum();
}

void BaseSongData::createSpectrum() {
    _spectrum = make<SoundSpectrum>(this);
    _spectrum->initLinearAverages(LinearAverages);
}

void BaseSongData::createDetection(double duration) {
    constexpr double STEPS = SoundSpectrum::SPECTRUM_PER_SECOND;
    _beatDetect = make<BeatAnalysis>(LinearAverages, duration, STEPS, 1 / STEPS);
}

BaseSongData::Loaders BaseSongData::getLoaders() {
    throw Error("Need override.");
}

BaseSongData::Loaders BaseSongData::loadersAfter(Loaders first) {
    // Decided when the list is made, so stored beats have to be read before. `_spectrum` has to
    // exist too, which is the work of `init`.
    if (!hasValidBeats()) {
        first.emplace_back(_spectrum);
    }
    first.emplace_back(make<FuncLoader>("Prepare...", tied(this, [this] { preparation(); })));
    return first;
}

double BaseSongData::spectrumProgress() const {
    return _spectrum ? _spectrum->progress() : 0;
}

void BaseSongData::onLoadComplete(Mp3Sound* mp3) {
    // With stored beats the spectrum is not queued, so neither it nor a detection needs setting
    // up.
    if (!hasValidBeats()) {
        _spectrum->setTargetSound(mp3);
        createDetection(mp3->duration());
    }
}

void BaseSongData::onLoadFailure(Mp3Sound* /*mp3*/) {
    failPlayback();
}

void BaseSongData::onSampleDetected(uint32_t timeIndex, double timeElapse, uint32_t band, double energy,
                                    double /*filteredEnergy*/, double /*avgEnergy*/) {
    _beatDetect->addBandValue(timeIndex, timeElapse, band, energy);
}

void BaseSongData::onCompleteDetection(SoundSpectrum* spectrum) {
    spectrum->destroy();
    if (hasValidBeats()) {
        return;
    }
    // Runs on every way out from here, a throwing `detectBeats` or `saveBeats` included. The
    // member is emptied before the disposal, so it never refers to a disposed analysis.
    const ScopeExit release([this] { std::exchange(_beatDetect, nullptr)->dispose(); });
    _beats = _beatDetect->detectBeats();
    trace("Complete Detection: {} {} {} {}", SoundSpectrum::SPECTRUM_PER_SECOND, _beats.size(),
          numberToText(_beatDetect->overAvgEnergyRatio()), numberToText(_beatDetect->overAvgEnergyCumRatio()));
    try {
        // Also runs when no beats were found; `preparation` then tells the player. Only an IOError
        // is absorbed, and other errors go on to the caller.
        saveBeats(_beatDetect->hasManyBeats());
    } catch (const IOError& error) {
        // The player has been told, and the beats are good for this play.
        trace("[WARNING] {}", error.what());
    }
}

void BaseSongData::onFailureDetection(SoundSpectrum* /*spectrum*/) {
    exitGame();
}

void BaseSongData::saveBeats(bool /*isIntense*/) {
    throw Error("Need Override");
}

void BaseSongData::preparation() {
    if (!hasValidBeats()) {
        showFailure(Translation::_LOCALE_MESSAGE_CANNOT_ANALYST());
        return;
    }
    BaseGameMode* mode = script->gameMode();
    const bool isAutoIntense = SaveSlotManager::CURRENT_MANAGER()->getIsIntense(_url);
    // A setting other than automatic overrules what the analysis found. This has to be known
    // before `createChordBeats`, which drops reduced beats by it.
    _isIntense = mode->intenseSetting() == BaseGameMode::INTENSE_AUTO
                     ? isAutoIntense
                     : mode->intenseSetting() == BaseGameMode::INTENSE_TRUE;

    BeatAnalysis::sortBeats(_beats, BeatAnalysis::sortBeatByStartTimeIndex);
    createChordBeats(_beats);
    // Comes after the sorting and thinning, so that the window holds the first beats that will
    // really be played. A song with three beats adds just three numbers.
    for (size_t i = 0; i < std::min<size_t>(_beats.size(), BEAT_WINDOW); ++i) {
        _statBeat->addNumber(_beats[i].peakEnergy());
    }
    script->statResult()->interpreteBeats(_beats, mode);
    trace("[Debug] Loaded {} beats. Auto Intense {} Intense Setting {}", _beats.size(), isAutoIntense,
          mode->intenseSetting());
}

void BaseSongData::failPlayback() {
    // A failure while no script is set, or after its play is gone, skips the pause and still shows
    // the alert.
    if (script) {
        // The music runs on behind the result, and the result stands whatever becomes of it.
        if (script->isCompleted()) {
            return;
        }
        script->pauseGame();
    }
    showFailure(Translation::_LOCALE_MESSAGE_ERROR_READ_SOUND_DATA());
}

void BaseSongData::showFailure(const std::string& message) {
    const bool isSpectrumsAlertShown = _spectrum && _spectrum->hasError;
    // The exchange comes first in the condition so that the failure is noted even when the
    // spectrum has already shown its own alert; later failures then stay silent as well.
    if (!std::exchange(_hasFailed, true) && !isSpectrumsAlertShown) {
        GUIUtil::createAlertOnIssue(message, {}, GUIUtil::backButtonList(tied(this, [this] { exitGame(); })));
    }
}

void BaseSongData::exitGame() {
    // The play may be gone by the time the alert's button is pressed.
    if (script) {
        script->exitGame();
    }
}

} // namespace cadenzo
