#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/sound/SoundManager.h"

#include <array>

namespace cadenzo {

class AVCenter;

/// The game's sounds and background music. It also passes the music volume on to the device's player.
class MainSoundManager : public SoundManager {
public:
    static constexpr const char* SFX_NEW_RECORD = "SFX_NEW_RECORD";
    static constexpr const char* SFX_Switch_Song = "SFX_SWITCH_SONG";
    static constexpr const char* SFX_Start_Song = "SFX_START_SONG";
    static constexpr const char* SFX_ANALYSIS_COMPLETE = "SFX_ANALYSIS_COMPLETE";
    static constexpr const char* SFX_Win = "SFX_Win";
    static constexpr const char* SFX_Loss = "SFX_Loss";
    static constexpr const char* SFX_Loss_Static = "SFX_Loss_Static";
    static constexpr const char* LOOP_LOADING1 = "LOOP_LOADING1";
    static constexpr const char* LOOP_LOADING2 = "LOOP_LOADING2";
    static constexpr const char* LOOP_LOADING3 = "LOOP_LOADING3";
    static constexpr const char* LOOP_LOADING4 = "LOOP_LOADING4";
    static constexpr const char* LOOP_LOADING5 = "LOOP_LOADING5";
    static constexpr const char* LOOP_LOADING6 = "LOOP_LOADING6";
    static constexpr std::array LOOP_LOADINGS{LOOP_LOADING1, LOOP_LOADING2, LOOP_LOADING3,
                                              LOOP_LOADING4, LOOP_LOADING5, LOOP_LOADING6};
    static constexpr const char* BGM_THEME = "BGM";

    // No sound is registered under these names.
    static constexpr const char* SFX_Explode = "SFX_Explode";
    static constexpr const char* SFX_Shot1 = "SFX_Shot1";
    static constexpr const char* SFX_Shot2 = "SFX_Shot2";
    static constexpr const char* SFX_Shot3 = "SFX_Shot3";
    static constexpr const char* SFX_Shot4 = "SFX_Shot4";
    static constexpr const char* BGM_Win = "BGM_Win";

    /// The asset that the volume sliders play.
    static constexpr const char* TEST_SOUND_ASSET = "sounds/volume-test.mp3";

    /// Gives the current theme its click sound, so the theme comes first.
    explicit MainSoundManager(AVCenter* avCenter);

    /// Asks for earphones when nothing can be played.
    static void playThemeBGM();
    /// One of the loading loops, at random.
    static void playLoadingBGM();
    /// A play's music is its song, so there is nothing to start.
    static void playGameBGM() {}
    static void stopBGM();
    /// Plays a registered sound on the effect track.
    static void playSFX(std::string_view name);

    void setTrackVolume(std::string_view trackName, double volumeMultiplier) override;

private:
    Ref<AVCenter> _avCenter;
};

} // namespace cadenzo
