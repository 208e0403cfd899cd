/*
 * Checks the path of a setting from its slider or text row through saving to the sound tracks, the
 * frame rate or the store. The fixture first applies the default settings, and rows then hold
 * temporary values until they are saved. Volumes are stored as percentages and reach the tracks as
 * factors, so 35 becomes 0.35.
 */
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/storage/LocalStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "support/ThemedStage.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/data/settings/SliderSettingListItemData.h"
#include "vantor/display/responseBoxes/BaseSettingResponseBox.h"
#include "vantor/sound/SoundManager.h"

using namespace support;
using namespace vantor;

namespace {

struct Settings : testing::Test {
    // Both members below are initialised before this body runs, so the sound manager already
    // exists when the volumes are applied.
    Settings() {
        startThemedStage();
        settings->applyMuteVolume();
        settings->applyBGMVolume(35);
        settings->applySFXVolume();
        settings->setting(Sound::fromAsset("sounds/volume-test.mp3"));
    }

    static void showRows(const std::vector<Ref<Object>>& rows) {
        make<BaseSettingResponseBox>(nullptr, nullptr, "Settings", make<ListCollection>(rows))->show();
        advanceFrames(2);
    }

    // Sliders are counted in the order of their rows, and an index without a slider throws.
    static void slide(size_t slider, double value) {
        findAll<Slider>().at(slider)->setValue(value);
        advanceFrames();
    }

    double volumeOf(const char* track) const { return sounds->getTrack(track)->volumeMultiplier(); }

    Ref<SoundManager> sounds = make<SoundManager>();
    SettingManager* settings = SettingManager::CurrentManager();
};

TEST_F(Settings, TheFirstStartStoresAndAppliesTheDefaults) {
    EXPECT_EQ(LocalStore::open("BasicGameSetting").data(),
              (Value::Map{{"Mute Volume", false}, {"Music Volume", 35}, {"SFX Volume", 50}, {"language", "en"}}));
    EXPECT_EQ(volumeOf(SoundTrack::BGM_TRACK), 0.35);
    for (const char* track : {SoundTrack::NORMAL_SFX_TRACK, SoundTrack::LEFT_SFX_TRACK, SoundTrack::RIGHT_SFX_TRACK}) {
        EXPECT_EQ(volumeOf(track), 0.5) << track;
    }
    EXPECT_FALSE(SoundManager::isMute());
}

TEST_F(Settings, ASliderPreviewsItsVolumeAndOnlySavingAppliesIt) {
    const Ref<Sound> song = Sound::fromAsset("sounds/volume-test.mp3");
    SoundChannel* music = sounds->playSoundOnTrack(SoundTrack::BGM_TRACK, song);
    showRows({settings->createBGMVolumeSlider(nullptr), settings->createSfxVolumeSlider(nullptr)});
    EXPECT_FALSE(shows<Callout>());

    slide(1, 60);
    // The preview rounds 79.6 to 80 and plays on its own track at 0.8, while the music track keeps
    // the saved 0.35.
    slide(0, 79.6); // a drag stops between whole steps
    ASSERT_EQ(findAll<Callout>().size(), 1U);
    EXPECT_THAT(shownTexts(find<Callout>()), testing::ElementsAre("80"));
    EXPECT_EQ(volumeOf(SoundTrack::TEST_VOLUME_TRACK), 0.8);
    EXPECT_NE(sounds->getTrack(SoundTrack::TEST_VOLUME_TRACK)->currentSoundChannel(), nullptr);
    // The preview started by the other slider has been stopped; otherwise there would be three
    // channels.
    EXPECT_EQ(Mixer::current().channelCount(), 2U) << "the music, and only the latest preview";
    EXPECT_EQ(volumeOf(SoundTrack::BGM_TRACK), 0.35);

    // Back at the stored value there is nothing left to preview, so the callout closes and saving
    // leaves the effects at 0.5.
    slide(1, 50);
    EXPECT_FALSE(shows<Callout>());
    tap("Save");
    EXPECT_EQ(volumeOf(SoundTrack::BGM_TRACK), 0.8);
    EXPECT_EQ(music->soundTransform().volume, 0.8) << "the music that plays takes the saved volume at once";
    EXPECT_EQ(settings->SFXVolume(), 0.5);
}

TEST_F(Settings, WhileMutedASliderOffersOnceToUnmute) {
    settings->invertVolumeMute();
    showRows({settings->createBGMVolumeSlider(nullptr)});
    slide(0, 70);
    // A second move must not stack another alert, and no preview is played while muted.
    slide(0, 80);
    EXPECT_EQ(findAll<Alert>().size(), 1U);
    EXPECT_FALSE(sounds->hasTrack(SoundTrack::TEST_VOLUME_TRACK));

    tap("Unmute");
    EXPECT_FALSE(settings->isVolumeMute());
    EXPECT_FALSE(SoundManager::isMute());
}

TEST_F(Settings, AHighFrameRateIsWarnedAboutOnAPhoneButStillApplied) {
    // One row is reused for every rate because creating a second one for the same setting throws,
    // as the last check shows.
    const auto row = settings->createFrameRateSlider(nullptr);
    // The row sits in the second group, behind an empty one, so finding and saving changes has to
    // walk through the groups.
    const auto groups =
        make<HierarchicalCollection>(std::vector<HierarchicalCollection::Group>{{"A", {}}, {"B", {row}}});
    const auto save = [&](int rate) {
        row->setTempValue(rate);
        EXPECT_TRUE(SettingManager::hasUnsaveSettings(groups));
        SettingManager::saveSettings(groups);
        EXPECT_EQ(Runtime::current().frameRate(), rate);
        return shows<Alert>();
    };
    // The warning depends on the device as well: 50 passes here, while on Android 40 still passes
    // and 45 warns. In each case the rate is applied.
    EXPECT_FALSE(save(50));
    Device::current().manufacturer = "Android Linux";
    EXPECT_FALSE(save(40));
    EXPECT_TRUE(save(45));
    EXPECT_THAT([&] { settings->createFrameRateSlider(nullptr); }, FailsWith("Duplicated LSO ID."));
}

TEST_F(Settings, ATextRowStoresWhatWasTyped) {
    // The row receives the address of this record; static storage keeps it valid after the test
    // body ends.
    static SettingRecord name("Player", "name", "Ann");
    showRows({BaseSettingListItemData::createTextInputSettingListItemData(&name, nullptr, "Name")});
    EXPECT_EQ(find<TextInput>()->text(), "Ann");
    find<TextInput>()->setFocus();
    // Selecting the old text makes the typed "Bo" replace "Ann" instead of being added to it.
    find<TextInput>()->selectAll();
    typeText("Bo");
    tap("Save");
    EXPECT_EQ(name.value(), Value("Bo"));
}

} // namespace
