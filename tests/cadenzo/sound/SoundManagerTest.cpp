/*
 * Plays sounds through a manager into a simulated output and judges by the peak level what can be
 * heard. The fixture registers one constant wave as "steady", so the level tells how many copies
 * sound at once and at what volume. The tests start sounds by name, on a track or as music, then
 * change a volume, mute or stop, and measure again. A measurement itself moves time on by a tenth
 * of a second, which counts against the wave's three seconds.
 */
#include "cadenzo/av/AVCenter.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "support/MusicFiles.h"
#include "support/SimulatedAudio.h"
#include "support/ThemedStage.h"
#include "vantor/display/theme/DefaultTheme.h"

#include <set>

using namespace cadenzo;
using namespace support;

namespace {

class Sounds : public testing::Test {
protected:
    void SetUp() override {
        startThemedStage();
        center = make<AVCenter>();
        manager = make<MainSoundManager>(center);
        const auto file = makeMusicFile("steady.wav", {.seconds = 3, .wave = [](double) { return 0.25; }});
        manager->addSound("steady", make<Sound>(AudioData(file)));
    }

    /// In units of the steady sound.
    static double level() {
        // The first peak is thrown away, so that only the next tenth of a second counts. One
        // steady sound peaks at 0.25, which gives 100 and then 1; a second one at half volume
        // makes it 0.375, 150 and 1.5. Rounding to hundredths is what lets the tests compare for
        // exact equality.
        SimulatedOutput::current().takePeak();
        advance(0.1);
        return std::round(SimulatedOutput::current().takePeak() * 400.0) / 100;
    }

    Ref<AVCenter> center;
    Ref<MainSoundManager> manager;
};

TEST_F(Sounds, EffectsOverlapAndATrackControlsOnlyItsLatest) {
    manager->setTrackVolume(SoundTrack::NORMAL_SFX_TRACK, 0.5);
    MainSoundManager::playSFX("steady");
    MainSoundManager::playSFX("steady");
    // Two sounds at half volume: 0.5 + 0.5.
    EXPECT_EQ(level(), 1);
    manager->setTrackVolume(SoundTrack::NORMAL_SFX_TRACK, 1);
    // Only the later one follows the track: 0.5 + 1.
    EXPECT_EQ(level(), 1.5);
    manager->stopTrack(SoundTrack::NORMAL_SFX_TRACK);
    // The earlier one is out of the track's reach and plays on at 0.5.
    EXPECT_EQ(level(), 0.5);
}

TEST_F(Sounds, NewMusicReplacesTheOldAndMuteLeavesItsVolumeAlone) {
    MainSoundManager::playThemeBGM();
    manager->playSoundOnTrackWith(SoundTrack::BGM_TRACK, "steady");
    // Exactly 1 means that the theme no longer adds to the peak.
    EXPECT_EQ(level(), 1);
    SoundManager::setIsMute(true);
    EXPECT_EQ(level(), 0);
    SoundManager::setIsMute(false);
    EXPECT_EQ(level(), 1);
    MainSoundManager::stopBGM();
    EXPECT_EQ(level(), 0);
}

TEST_F(Sounds, AClipStopsAfterItsDurationAndANewManagerLetsChannelsPlayOn) {
    manager->playClipSoundOnTrack("clip", manager->getSound("steady"), 0, 0, 0.5);
    MainSoundManager::playSFX("steady");
    const auto next = make<SoundManager>();
    EXPECT_EQ(SoundManager::currentManager(), next);
    // The old manager has let go of its track, yet the clip still sounds: it is half of the 2
    // measured next.
    EXPECT_FALSE(manager->hasTrack("clip"));
    EXPECT_EQ(level(), 2);
    // With the tenth that level() used, 0.6 s have passed, more than the clip's 0.5, so the effect
    // is left alone.
    advance(0.5);
    EXPECT_EQ(level(), 1);
}

TEST_F(Sounds, MistakesAreErrors) {
    EXPECT_THAT([] { MainSoundManager::playSFX(MainSoundManager::BGM_Win); }, FailsWith(""));
    EXPECT_THAT([&] { manager->playSoundOnTrackWith("any", "steady", 1); }, FailsWith(""));
    EXPECT_THAT([&] { manager->addSound("steady", nullptr); }, FailsWith("Duplicated sound name."));
}

TEST_F(Sounds, TheMusicVolumeReachesTheDevicesPlayer) {
    // The list has to be filled before an item can be played by its index.
    center->refreshSoundItemList();
    center->playSound(0);
    manager->setTrackVolume(SoundTrack::BGM_TRACK, 0.35);
    manager->setTrackVolume(SoundTrack::NORMAL_SFX_TRACK, 0.9);
    // The player follows the music track's 0.35, not the effects' 0.9.
    EXPECT_EQ(level(), 0.35);
}

TEST_F(Sounds, EverySoundThatTheGameNamesIsHeard) {
    using M = MainSoundManager;
    std::vector<Ref<Sound>> sounds{DefaultTheme::CurrentTheme()->soundClick, Sound::fromAsset(M::TEST_SOUND_ASSET)};
    for (const char* name : {M::SFX_NEW_RECORD, M::SFX_Switch_Song, M::SFX_Start_Song, M::SFX_ANALYSIS_COMPLETE,
                             M::SFX_Win, M::SFX_Loss, M::SFX_Loss_Static, M::BGM_THEME}) {
        sounds.emplace_back(manager->getSound(name));
    }
    for (const char* name : M::LOOP_LOADINGS) {
        sounds.emplace_back(manager->getSound(name));
    }
    // Lengths stand in for identity: if two names led to the same sound, the set would end up
    // smaller than the list.
    std::set<double> lengths;
    for (Sound* sound : sounds) {
        // On the music track a new sound replaces the one before, so the level belongs to this
        // sound alone.
        manager->playSoundOnTrack(SoundTrack::BGM_TRACK, sound);
        EXPECT_GT(level(), 0.1) << "the sound of " << sound->length() << " ms";
        lengths.insert(sound->length());
    }
    EXPECT_EQ(lengths.size(), sounds.size()) << "no two of them are the same sound";

    M::playLoadingBGM();
    // The loading music must still be heard after twenty seconds.
    advance(20);
    EXPECT_GT(level(), 0);
}

TEST_F(Sounds, WithoutASoundDeviceTheThemeAsksForEarphones) {
    Mixer::current().setOutput(nullptr);
    MainSoundManager::playLoadingBGM();
    advanceFrames();
    EXPECT_FALSE(showsText("EARPHONE NEEDED"));
    MainSoundManager::playThemeBGM();
    advanceFrames();
    EXPECT_TRUE(showsText("EARPHONE NEEDED"));
}

} // namespace
