#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/constants/URI.h"
#include "vantor/services/gameCenter/IGameCenter.h"
#include "vantor/world/BaseWorld.h"

namespace vantor {
class DefaultTemplate;
class RootClip;
} // namespace vantor

namespace cadenzo {

class AboutScreen;
class CoreScript;
class GameScreen;
class MainScreen;
class SongListScreen;

/// The game's world. It puts the whole app together, leads from screen to screen, and decides whether a play may start.
class Test : public IWorldListener, public IGameCenterListener, public BaseWorld {
public:
    /// Turns the picture a quarter to the left, for a screen that claims to be upright but lies on its side.
    static inline bool invertFlag = false;
    /// The texts of every language, among the game's assets.
    static constexpr const char* LOCALE_XML = "locale.xml";
    /// Every picture of the interface on one page, and the table of where each of them lies on it.
    static constexpr const char* ATLAS_IMAGE = "ui/atlas.png";
    static constexpr const char* ATLAS_XML = "ui/atlas.xml";

    /// A `rootClip` shows the loading movie until the menu is there.
    explicit Test(RootClip* rootClip = nullptr, bool debug = true);

    void onWorldCreationStart() override;
    void onWorldCreationCompleted() override;
    void catchErrorHandler(Event& event) override;

    GameScreen* gameScreen() const { return _gameScreen; }
    /// Shows the game screen, on which `script` has been made.
    void showPlay(CoreScript* script, bool hasExperience);
    /// Opens the feedback dialog.
    static void reportHandler();

protected:
    void onCreated() override;

private:
    void warnOfUnsavedProgress();
    void showLoadingMovie();
    void afterLoadTextureFunc();
    void createScreens(const DefaultTemplate& screenTemplate);

    void connectScreens();
    bool isPlaying() const;
    void startSelectedSong();
    void startMission(Event& event);

    Weak<RootClip> _m;
    bool _debug;
    /// Switches the service addresses for the region, and checks the region once a run.
    const Ref<URI> URI_CHECKER = make<URI>();

    Ref<MainScreen> _mainScreen;
    Ref<SongListScreen> _songListScreen;
    Ref<AboutScreen> _aboutScreen;
    Ref<GameScreen> _gameScreen;
};

} // namespace cadenzo
