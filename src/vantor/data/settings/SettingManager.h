#pragma once

#include "vantor/data/records/SettingRecord.h"

#include <memory>

namespace platform {
class Alert;
class DisplayObject;
class Sound;
class Texture;
} // namespace platform

namespace vantor {

class IListItemData;
class SliderSettingListItemData;

/// The basic settings: mute, the two volumes and the frame rate. Each takes effect as soon as it is stored.
class SettingManager : public virtual Object {
public:
    using SliderFactory = std::function<Ref<DisplayObject>(IListItemData*)>;

    static constexpr const char* LSO_NAME = "BasicGameSetting";
    /// The entries of the store, which also label the sliders.
    static constexpr const char* SLIDER_FRAME_RATE = "Frame Rate";
    static constexpr const char* SLIDER_BGM_VOLUME = "Music Volume";
    static constexpr const char* SLIDER_SFX_VOLUME = "SFX Volume";
    static constexpr const char* TOGGLE_MUTE_VOLUME = "Mute Volume";

    static SettingManager* CurrentManager();

    /// Throws when a manager exists.
    SettingManager();

    SettingRecord* recordFrameRate() { return &_recordFrameRate; }
    SettingRecord* recordMuteVolume() { return &_recordMuteVolume; }
    /// The two volume records are null until their apply function has first run.
    SettingRecord* recordBGMVolume() const { return _recordBGMVolume.get(); }
    SettingRecord* recordSFXVolume() const { return _recordSFXVolume.get(); }

    bool isVolumeMute() const { return _recordMuteVolume.value().toBool(); }
    void setIsVolumeMute(bool isMute) { _recordMuteVolume.setValue(isMute); }
    /// Also runs `onMuteInvertedFunc`.
    void invertVolumeMute();
    void applyMuteVolume();

    /// Volumes are stored from 0 to 100 and read from 0 to 1. Only the first call's default counts.
    void applyBGMVolume(double defaultVolume = 50);
    double BGMVolume() const;
    void applySFXVolume(double defaultVolume = 50);
    double SFXVolume() const;

    void applyFrameDuration();
    double FrameDuration() const;

    /// The sound that plays, at the slider's volume, while a volume slider moves.
    SettingManager* setting(Sound* feedbackSound);
    /// Each of these two rows is made once; later calls ignore their arguments. Apply the volume first.
    SliderSettingListItemData* createBGMVolumeSlider(Texture* texture, const SliderFactory& sliderFactory = {});
    SliderSettingListItemData* createSfxVolumeSlider(Texture* texture, const SliderFactory& sliderFactory = {});
    Ref<SliderSettingListItemData> createFrameRateSlider(Texture* texture, const SliderFactory& sliderFactory = {},
                                                         int minimum = 20, int maximum = 60);

    /// These walk the setting rows of a `ListCollection` or a `HierarchicalCollection`; anything else has none.
    static void saveSettings(Object* dataProvider);
    static bool hasUnsaveSettings(Object* dataProvider);
    /// Always answers false.
    static bool applySettings(Object* dataProvider);

    void showRestartMessage();

    /// The world's hook: it has the active screen redraw its mute button.
    std::function<void()> onMuteInvertedFunc;

protected:
    /// The change callbacks of the two volume rows: they play the feedback sound at the row's volume.
    void playBGMFeedbackSound();
    void playSFXFeedbackSound();

private:
    Ref<SliderSettingListItemData> createVolumeSlider(SettingRecord* record, Texture* texture, const char* label,
                                                      const SliderFactory& sliderFactory,
                                                      void (SettingManager::*onChange)());
    /// Nothing while the row has not been made.
    void playFeedbackSound(const SliderSettingListItemData* row);
    void showMuteAlert();

    SettingRecord _recordFrameRate;
    SettingRecord _recordMuteVolume;
    std::unique_ptr<SettingRecord> _recordBGMVolume;
    std::unique_ptr<SettingRecord> _recordSFXVolume;

    Ref<Sound> _feedbackSound;
    Ref<SliderSettingListItemData> _bgmListItemData;
    Ref<SliderSettingListItemData> _sfxListItemData;
    Weak<Alert> _lastMuteAlert;
};

} // namespace vantor
