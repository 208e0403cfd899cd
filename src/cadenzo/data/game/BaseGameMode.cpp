// The settings of a game mode. What it builds is in BaseGameModeFactories.cpp.
#include "cadenzo/data/game/BaseGameMode.h"

#include "cadenzo/data/Translation.h"
#include "platform/display/Engine.h"

namespace cadenzo {

namespace {

// Property names in the stored record. After a renaming the player's stored value is no longer
// found, and the setting loads its fallback.
constexpr const char* SAVE_DIFFICULTY = "SaveDifficulty";
constexpr const char* SAVE_INTENSITY = "SaveIntensity";
constexpr const char* SAVE_NUM_TRACK = "SaveNumTrack";
constexpr const char* SAVE_CUSTOM_DIFFICULTY = "SaveCustomDifficulty";
constexpr const char* SAVE_ONE_FINGER_MODE = "SAVE_ONE_FINGER_MODE";

constexpr unsigned DEFAULT_TRACKS = 4;

// At speed 1: the seconds down the whole lane, and to the touch line.
constexpr double TRACK_SECONDS = 2.5;
// Both times are divided by the same speed, so at any speed a note reaches the touch line after
// 1.775 / 2.5 = 71 % of its travel time.
constexpr double TOUCH_SECONDS = 1.775;
constexpr double EARLY_WINDOW = 0.24;
constexpr double LATE_WINDOW = 0.1;

} // namespace

BaseGameMode::BaseGameMode(std::string name, bool enableTrack, unsigned chord, BeatTextures beatTexturesRelease,
                           BeatTextures beatTexturesPress, BeatTextures beatTexturesRemain)
    : _beatTexturesRelease(std::move(beatTexturesRelease)), _beatTexturesPress(std::move(beatTexturesPress)),
      _beatTexturesRemain(std::move(beatTexturesRemain)), _name(std::move(name)), _enableTrack(enableTrack),
      _chord(chord) {
    loadSetting();
    createPlainTextures();
    mainStage()->fieldOfView = 1;
}

void BaseGameMode::loadSetting() {
    // The range is checked on the number as read, before its conversion. A stored 9 lies outside 3
    // to 6 tracks and becomes 4; NaN fails both comparisons and takes the fallback too.
    const auto readWithin = [this](const char* entry, unsigned min, unsigned max, unsigned fallback) {
        const double stored = _saveRecord.getProperty(entry, fallback).toNumber();
        return stored >= min && stored <= max ? toUint32(stored) : fallback;
    };
    setCodeDifficulty(_saveRecord.getProperty(SAVE_DIFFICULTY, CODE_DIFFICULTY_NORMAL).toInt());
    _intenseSetting = readWithin(SAVE_INTENSITY, INTENSE_FALSE, INTENSE_AUTO, INTENSE_AUTO);
    _numTrack = readWithin(SAVE_NUM_TRACK, MIN_TRACKS, MAX_TRACKS, DEFAULT_TRACKS);
    customDifficulty = _saveRecord.getProperty(SAVE_CUSTOM_DIFFICULTY, DIFFICULTY_NORMAL).toInt();
    _isOneFingerMode = readWithin(SAVE_ONE_FINGER_MODE, 0, 1, 0);

    // A custom code without an accuracy is replaced as a whole, its speed and other parts
    // included.
    if ((customDifficulty & FILTER_ACCURACY) == 0) {
        customDifficulty = DIFFICULTY_NORMAL;
    }
    // Comes last because saveSetting() writes all five settings, and would otherwise store ones
    // not yet read or corrected.
    if (codeDifficulty() == 0) {
        _difficulty = DIFFICULTY_NORMAL;
        saveSetting();
    }
}

void BaseGameMode::saveSetting() {
    _saveRecord.setProperty(SAVE_DIFFICULTY, difficulty());
    _saveRecord.setProperty(SAVE_INTENSITY, _intenseSetting);
    _saveRecord.setProperty(SAVE_NUM_TRACK, _numTrack);
    _saveRecord.setProperty(SAVE_CUSTOM_DIFFICULTY, customDifficulty);
    _saveRecord.setProperty(SAVE_ONE_FINGER_MODE, _isOneFingerMode);
}

std::string BaseGameMode::getIntenseSettingStr() const {
    switch (_intenseSetting) {
    case INTENSE_AUTO:
        return Translation::_LOCALE_LABEL_INTENSITY_AUTO();
    case INTENSE_TRUE:
        return Translation::_LOCALE_LABEL_INTENSITY_HIGH();
    default:
        return Translation::_LOCALE_LABEL_INTENSITY_LOW();
    }
}

// The complexity is masked out of the answer alone. _difficulty keeps it, so leaving one-finger
// mode brings it back.
std::int32_t BaseGameMode::difficulty() const {
    return _isOneFingerMode > 0 ? _difficulty & ~FILTER_COMPLEXITY : _difficulty;
}

// The custom code is returned as it stands, without the one-finger mask.
std::int32_t BaseGameMode::actualDifficulty() const {
    return (_difficulty & CODE_DIFFICULTY_CUSTOM) != 0 ? customDifficulty : difficulty();
}

void BaseGameMode::setupSpeed() {
    _actualTouchDeltaDuration = EARLY_WINDOW * getAccuracyFactor(actualDifficulty());
    _actualTouchDelta2Duration = LATE_WINDOW;
    _actualTrackDuration = TRACK_SECONDS / actualSpeed();
    _actualTouchDuration = TOUCH_SECONDS / actualSpeed();
}

} // namespace cadenzo
