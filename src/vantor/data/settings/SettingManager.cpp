/*
 * Keeps the mute switch, the music and effects volumes and the frame rate in setting records, and
 * passes each on to the sound manager or the runtime through the callback its record was given.
 * The slider rows edit a temporary value, which the static functions save, check or apply by
 * walking the rows of a list. The two volume records are created by their apply functions, so
 * those must run before a volume is read or its slider is made. Moving a volume slider plays a
 * test sound, or brings up an alert while the sound is muted.
 */
#include "vantor/data/settings/SettingManager.h"

#include "platform/core/Runtime.h"
#include "platform/ui/Collections.h"
#include "vantor/data/settings/SliderSettingListItemData.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/sound/SoundManager.h"
#include "vantor/util/DeviceUtils.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr SharedText _ALERT_MESSAGE_MUTED{"Volume has been muted."};
constexpr SharedText _ALERT_MESSAGE_UNMUTE_FIRST{"Have to unmute the volume before making changes."};
constexpr SharedText _ALERT_BTN_LABEL_ON_CHANGE_VOL_WITH_MUTE_UNMUTE{"Unmute"};
constexpr SharedText _ALERT_MESSAGE_ON_HIGH_FRAMERATE{"A high frame rate could be demanding for your device, or easily "
                                                      "cause device overheat making frame rate unstable/lag."};

// Both the top of the volume sliders and the divisor that turns a stored volume into a track
// volume, so the two cannot drift apart.
constexpr int FULL_VOLUME = 100;
constexpr double MAX_EASY_FRAME_RATE = 40;

Ref<SettingManager> instance;

// A stored 50 becomes 0.5. A missing record throws, so that a wrong start-up order is not mistaken
// for silence.
double volumeOf(const SettingRecord* record) {
    if (!record) {
        throw Error("A volume is read before it has been applied.");
    }
    return record->value().toNumber() / FULL_VOLUME;
}

void frameRateAlert(SliderSettingListItemData* item) {
    // The temporary value is read because the alert runs before the save. The limit itself passes:
    // 40 stays quiet, 41 warns. The alert only informs, and the save goes on behind it.
    if (DeviceUtils::isDevice(DeviceUtils::DEVICE_PORTABLE) && item->tempValue().toNumber() > MAX_EASY_FRAME_RATE) {
        GUIUtil::createAlertOnIssue(_ALERT_MESSAGE_ON_HIGH_FRAMERATE());
    }
}

// The pointers are borrowed from the collection, so use them before its items change. Items that
// are not setting rows are skipped, and the order of the list is kept.
std::vector<ISettingListItemData*> settingRowsOf(Object* dataProvider) {
    std::vector<ISettingListItemData*> rows;
    const auto collect = [&](const ListCollection::Items& items) {
        for (const auto& item : items) {
            if (auto* row = as<ISettingListItemData>(item)) {
                rows.push_back(row);
            }
        }
    };
    if (const auto* flat = as<ListCollection>(dataProvider)) {
        collect(flat->items());
    } else if (const auto* grouped = as<HierarchicalCollection>(dataProvider)) {
        // Only the children of a group are searched, one level deep.
        for (const auto& group : grouped->groups()) {
            collect(group.children);
        }
    }
    return rows;
}

} // namespace

SettingManager* SettingManager::CurrentManager() {
    // The constructor stores the new object in `instance`, and that reference keeps it alive once
    // the temporary one from `make` is gone.
    return instance ? instance : make<SettingManager>();
}

// The runtime's current frame rate serves as the default, so it has to be set up before the first
// manager is made. The callbacks capture `this`, which holds because the records are members.
SettingManager::SettingManager()
    : _recordFrameRate(LSO_NAME, SLIDER_FRAME_RATE, Runtime::current().frameRate(), [this] { applyFrameDuration(); }),
      _recordMuteVolume(LSO_NAME, TOGGLE_MUTE_VOLUME, false, [this] { applyMuteVolume(); }) {
    if (instance) {
        throw Error();
    }
    instance = this;
}

void SettingManager::invertVolumeMute() {
    // The new state is stored before the hook runs, so a hook that asks `isVolumeMute` gets the
    // new answer.
    setIsVolumeMute(!isVolumeMute());
    if (onMuteInvertedFunc) {
        onMuteInvertedFunc();
    }
}

void SettingManager::applyMuteVolume() {
    SoundManager::setIsMute(isVolumeMute());
}

void SettingManager::applyBGMVolume(double defaultVolume) {
    // The record's callback comes back here without an argument. The default of 50 which that call
    // carries has no effect, because the record exists by then.
    if (!_recordBGMVolume) {
        _recordBGMVolume =
            std::make_unique<SettingRecord>(LSO_NAME, SLIDER_BGM_VOLUME, defaultVolume, [this] { applyBGMVolume(); });
    }
    SoundManager::currentManager()->setTrackVolume(SoundTrack::BGM_TRACK, BGMVolume());
}

double SettingManager::BGMVolume() const {
    return volumeOf(recordBGMVolume());
}

void SettingManager::applySFXVolume(double defaultVolume) {
    if (!_recordSFXVolume) {
        _recordSFXVolume =
            std::make_unique<SettingRecord>(LSO_NAME, SLIDER_SFX_VOLUME, defaultVolume, [this] { applySFXVolume(); });
    }
    // One setting drives all three effect tracks. A further effect track must be added here to
    // follow the slider.
    for (const char* track : {SoundTrack::NORMAL_SFX_TRACK, SoundTrack::LEFT_SFX_TRACK, SoundTrack::RIGHT_SFX_TRACK}) {
        SoundManager::currentManager()->setTrackVolume(track, SFXVolume());
    }
}

double SettingManager::SFXVolume() const {
    return volumeOf(recordSFXVolume());
}

void SettingManager::applyFrameDuration() {
    Runtime::current().setFrameRate(_recordFrameRate.value().toNumber());
}

double SettingManager::FrameDuration() const {
    // The time one frame takes: a rate of 50 gives 0.02 seconds.
    return 1 / _recordFrameRate.value().toNumber();
}

// Returns the manager so that a slider can be created in the same expression. Null turns the
// feedback off, and rows made earlier use the new sound too, as it is looked up at each play.
SettingManager* SettingManager::setting(Sound* feedbackSound) {
    _feedbackSound = feedbackSound;
    return this;
}

SliderSettingListItemData* SettingManager::createBGMVolumeSlider(Texture* texture, const SliderFactory& sliderFactory) {
    // The row is kept because `playBGMFeedbackSound` reads the slider's current value from this
    // member.
    if (!_bgmListItemData) {
        _bgmListItemData = createVolumeSlider(recordBGMVolume(), texture, SLIDER_BGM_VOLUME, sliderFactory,
                                              &SettingManager::playBGMFeedbackSound);
    }
    return _bgmListItemData;
}

SliderSettingListItemData* SettingManager::createSfxVolumeSlider(Texture* texture, const SliderFactory& sliderFactory) {
    if (!_sfxListItemData) {
        _sfxListItemData = createVolumeSlider(recordSFXVolume(), texture, SLIDER_SFX_VOLUME, sliderFactory,
                                              &SettingManager::playSFXFeedbackSound);
    }
    return _sfxListItemData;
}

Ref<SliderSettingListItemData>
SettingManager::createFrameRateSlider(Texture* texture, const SliderFactory& sliderFactory, int minimum, int maximum) {
    auto row =
        make<SliderSettingListItemData>(&_recordFrameRate, texture, SLIDER_FRAME_RATE, sliderFactory, minimum, maximum);
    // A new row is made on each call and is not kept here, so the alert gets its row as an
    // argument.
    row->alertFunction = frameRateAlert;
    return row;
}

void SettingManager::saveSettings(Object* dataProvider) {
    std::ranges::for_each(settingRowsOf(dataProvider), &ISettingListItemData::saveSetting);
}

bool SettingManager::hasUnsaveSettings(Object* dataProvider) {
    // The search ends at the first unsaved row; a list without setting rows answers false.
    return std::ranges::any_of(settingRowsOf(dataProvider), &ISettingListItemData::hasUnSaveSetting);
}

bool SettingManager::applySettings(Object* dataProvider) {
    std::ranges::for_each(settingRowsOf(dataProvider), &ISettingListItemData::applySetting);
    return false;
}

void SettingManager::showRestartMessage() {
    GUIUtil::createAlertWithBack(GUIUtil::_LOCALE_MESSAGE_ON_RESTART(), GUIUtil::_LOCALE_TITLE_SETTING());
}

Ref<SliderSettingListItemData> SettingManager::createVolumeSlider(SettingRecord* record, Texture* texture,
                                                                  const char* label, const SliderFactory& sliderFactory,
                                                                  void (SettingManager::*onChange)()) {
    auto row = make<SliderSettingListItemData>(record, texture, label, sliderFactory, 0, FULL_VOLUME);
    // Binds the plain `this` pointer, so the row must not call back after the manager is gone.
    row->onChangeFunc = std::bind_front(onChange, this);
    return row;
}

void SettingManager::playBGMFeedbackSound() {
    playFeedbackSound(_bgmListItemData);
}

void SettingManager::playSFXFeedbackSound() {
    playFeedbackSound(_sfxListItemData);
}

void SettingManager::playFeedbackSound(const SliderSettingListItemData* row) {
    if (!_feedbackSound || !row) {
        return;
    }
    if (isVolumeMute()) {
        showMuteAlert();
        return;
    }
    SoundManager* sounds = SoundManager::currentManager();
    // A drag comes through here many times, so the test sound still running is stopped before the
    // next one starts.
    sounds->stopTrack(SoundTrack::TEST_VOLUME_TRACK);
    // Takes the slider's unsaved value, not the stored volume: at 80 the test track plays at 0.8.
    sounds->setTrackVolume(SoundTrack::TEST_VOLUME_TRACK, row->tempValue().toNumber() / FULL_VOLUME);
    sounds->playSoundOnTrack(SoundTrack::TEST_VOLUME_TRACK, _feedbackSound);
}

void SettingManager::showMuteAlert() {
    // Dragging while muted would otherwise pile up alerts. The weak reference lets a closed alert
    // go, and one that has left the stage no longer counts.
    if (_lastMuteAlert && _lastMuteAlert->stage()) {
        return;
    }
    // The empty title lets `createAlertOnIssue` use its own. "Unmute" inverts the state, which
    // relies on the sound still being muted when the button is pressed.
    _lastMuteAlert = GUIUtil::createAlertOnIssue(
        _ALERT_MESSAGE_MUTED() + "\n" + _ALERT_MESSAGE_UNMUTE_FIRST(), {},
        {{GUIUtil::_LOCALE_LABEL_BACK()},
         {_ALERT_BTN_LABEL_ON_CHANGE_VOL_WITH_MUTE_UNMUTE(), [this] { invertVolumeMute(); }}});
}

} // namespace vantor
