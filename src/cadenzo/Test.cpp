// The start of the app. What follows from the player's choices is in TestScreenFlow.cpp.
#include "cadenzo/Test.h"

#include "cadenzo/ServiceSetup.h"
#include "cadenzo/UiAtlas.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Pictures.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"
#include "cadenzo/desk/screens/AboutScreen.h"
#include "cadenzo/desk/screens/GameScreen.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "cadenzo/desk/theme/Look.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/storage/Database.h"
#include "vantor/data/local/LConsumableData.h"
#include "vantor/data/local/LDeviceUID.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/display/social/SocialManager.h"
#include "vantor/game/func/FuncLoader.h"
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/services/gameCenter/LocalGameCenterManager.h"
#include "vantor/util/DeviceUtils.h"
#include "vantor/world/SWFPreloader.h"

#include <algorithm>

#include <numbers>

namespace cadenzo {

namespace {

constexpr double FRAME_RATE = 58;
constexpr double DEFAULT_MUSIC_VOLUME = 35;

void setUpSound() {
    make<MainSoundManager>(Constants::AV_CENTER_ANE());
    SettingManager* settings = SettingManager::CurrentManager();
    settings->applyMuteVolume();
    settings->applyBGMVolume(DEFAULT_MUSIC_VOLUME);
    settings->applySFXVolume();
}

// Slot data is made for the player's own slot alone; for another slot number the factory answers
// with an empty `Value`.
void setUpGameCenter() {
    make<LocalGameCenterManager>()->slotDataFactory = [](std::int32_t slot) {
        return slot == PlayerProxy::SLOT_ID ? Value(make<GroupPlayerSlotData>(slot)) : Value();
    };
}

/// The engine has been built for the turned screen, while the screens are still laid out upright.
void swapStageSides() {
    mainStage()->setStageSize(mainStage()->stageHeight(), mainStage()->stageWidth());
}

// Runs after `swapStageSides`, so width and height are already those of the upright layout. On a
// stage of 320 by 480 the aspect is 1.5: a full-size child becomes 480 wide and 320 high, and the
// quarter turn to the left about the point (0, 480) lays it over the 320 by 480 area again. It
// multiplies the present scales, so a second call would distort the children.
void turnStageContent() {
    const Stage* stage = mainStage();
    const double aspect = stage->stageHeight() / stage->stageWidth();
    for (int index = 0; index < stage->numChildren(); ++index) {
        DisplayObject* child = stage->getChildAt(index);
        child->setScaleX(child->scaleX() * aspect);
        child->setScaleY(child->scaleY() / aspect);
        child->setY(stage->stageHeight());
        child->setRotation(-std::numbers::pi / 2);
    }
}

} // namespace

// The two listener bases stand before `BaseWorld` in the class and are therefore already built
// when `this` is handed over. The members of `Test`, such as `_m` and `_debug`, are not yet set
// while the constructor of `BaseWorld` runs.
Test::Test(RootClip* rootClip, bool debug)
    : BaseWorld(Display::current().nativeStage(), PORTRAIT, this), _m(rootClip), _debug(debug) {}

void Test::onCreated() {
    // A world that is not the current one sets up nothing, and so leaves the shared handlers and
    // settings below untouched.
    if (CURRENT_WORLD() != this) {
        return;
    }
    Database::onCannotSave = tied(this, [this] { warnOfUnsavedProgress(); });
    // Before any address is built or any text is looked up.
    URI_CHECKER->switchURI();
    LocaleManager::CurrentMangaer()->readLanguageXML(readFile(assetPath(LOCALE_XML)));

    FuncLoader::isDebugMode = _debug;
    const ScreenInfo& screen = Device::current().screen;
    // The larger factor needs at least 840 by 540: a screen of 1024 by 768 gives 512 and 384 and
    // gets 2, while 800 by 480 gives 400 and 240 and gets 1.5.
    TABLET_DENSITY_MULTIPLIER = screen.width / 2 < 420 || screen.height / 2 < 270 ? 1.5 : 2;
    Runtime::current().setFrameRate(FRAME_RATE);
    // Copied before the start, because the turn has two halves, the swapped sides and the turned
    // content, and both must go by the same answer.
    _isRotated = invertFlag;
    start(make<MainScreenNavigator>);
    // Every start empties the log of missing texts; only a debug run fills it.
    LocaleManager::setIsRecordStrings(true);
    if (!_debug) {
        LocaleManager::setIsRecordStrings(false);
    }
}

void Test::onWorldCreationStart() {
    registerClassAlias<LDeviceUID>();
    registerClassAlias<GroupPlayerSlotData>();
    registerClassAlias<LGroupConsumableData>();
    registerClassAlias<LConsumableData>();
    registerClassAlias<LActionDateSlotData>();
    setUpAnalytics();
}

void Test::onWorldCreationCompleted() {
    // The sides are swapped before anything is laid out, since `createScreens` measures the stage.
    if (_isRotated) {
        swapStageSides();
    }
    if (_m) {
        showLoadingMovie();
    }
    setUpAdverts();
    setUpShareLinks();
    LocaleManager::CurrentMangaer()->init();
    setUpThemeConstants();
    // Posted rather than called, so that this method returns before the heavy part of the start
    // begins.
    Runtime::current().post(this, [this] { afterLoadTextureFunc(); });
}

// Posts a check that posts itself again until the main screen exists and no play is under way. A
// failure to save early in the start or in the middle of a song is thus reported later instead of
// being lost.
void Test::warnOfUnsavedProgress() {
    Runtime::current().post(this, [this] {
        // The alert needs the theme, and must not cover the lanes.
        if (!_mainScreen || isPlaying()) {
            warnOfUnsavedProgress();
        } else {
            GUIUtil::createAlertOnIssue(Translation::_LOCALE_MESSAGE_RECORDS_NOT_SAVE());
        }
    });
}

void Test::showLoadingMovie() {
    const auto preloader = make<SWFPreloader>(_m, assetPath("movies/loading.xml"), BaseFrame::OVERLAY_ONLY);
    // The function is kept by the preloader itself, so it captures a plain pointer; a `Ref` would
    // make the preloader hold itself alive.
    preloader->initializeFunc = [preloader = preloader.get()] {
        Movie* movie = preloader->displayObject();
        const Size natural = movie->naturalSize();
        movie->setScale(std::min(1.0, Device::current().screen.width * SWFPreloader::relativeScale / natural.width));
        BaseFrame::alignRight(movie, natural.width, -50);
        BaseFrame::alignBottom(movie, natural.height);
    };
    _preloader = preloader;
}

// The order matters. The theme comes before the Facebook controls that use it, the sound manager
// before the music, and the dialog template before the option box and the social set-up. The
// screens are made before they are connected, and connected before the first is shown.
void Test::afterLoadTextureFunc() {
    URI_CHECKER->checkURI();
    setUpTheme(UI_ATLAS());
    styleFacebookControls();
    setUpSound();
    // The active screen is redrawn so that it can show the new state of the sound; with no active
    // screen there is nothing to redraw.
    SettingManager::CurrentManager()->onMuteInvertedFunc = [this] {
        if (Screen* screen = navigator()->activeScreen()) {
            screen->invalidate();
        }
    };
    DefaultTemplate::PROTOTYPE = createDialogTemplate();
    make<OptionResponseBox>(DefaultTemplate::PROTOTYPE, createDialogArea(330));
    nameFacebookListStyles();
    // Set before the game screen exists; `isPlaying` answers false until then.
    SocialManager::CURRENT_MANAGER()->canInterruptFunc = [this] { return !isPlaying(); };
    setUpSocial();
    setUpGameCenter();

    createScreens(*createScreenTemplate());
    connectScreens();
    refuseAdverts();
    showScreen(_mainScreen);
    // Comes after the first screen is shown, because it turns only the children that the stage has
    // at this moment.
    if (_isRotated) {
        turnStageContent();
    }
    MainSoundManager::playThemeBGM();
    // Events are held until this call, so a debug run, which skips it, does not release them here.
    if (!_debug) {
        FacebookAnalytics::CURRENT_MANAGER()->setIsActivated(true);
    }
}

void Test::createScreens(const DefaultTemplate& screenTemplate) {
    const Size stage{mainStage()->stageWidth(), mainStage()->stageHeight()};
    // The menu keeps 30 free across the width but never grows beyond 450: a stage 320 wide gives
    // 290, one 600 wide gives 450.
    const auto menuArea = GUIDesigner::createCenterGUI(std::min(stage.width - 30, 450.0), 175, 0, stage.height / 7);
    _mainScreen = make<MainScreen>("MainScreen", atlasPicture("title"), screenTemplate.clone(nullptr, menuArea));

    _songListScreen =
        make<SongListScreen>("SongListScreen", screenTemplate.clone()->setResponseArea(std::nullopt, 45, 100, NaN));

    const double side = GUIDesigner::calculatePadding(true, 250, 25, 25);
    _aboutScreen = make<AboutScreen>("AboutScreen", "",
                                     screenTemplate.clone()->setContentResize({side, side + 25, side, side + 25}));
    _gameScreen = make<GameScreen>("GameScreen");

    // Fills the navigator with the screens before `connectScreens` and `showScreen` refer to them.
    for (IBaseScreen* screen :
         std::initializer_list<IBaseScreen*>{_mainScreen, _songListScreen, _aboutScreen, _gameScreen}) {
        addScreen(screen);
    }
}

// The text is taken first, and the report is guarded, so a standard exception thrown while
// tracking is only traced. The original message is still written afterwards.
void Test::catchErrorHandler(Event& event) {
    const std::string message = event.data.toText();
    try {
        FacebookAnalytics::track(TRACK_EVENT_UNCAUGHT_ERROR,
                                 DeviceUtils::getTrackInfo(TRACK_EVENT_UNCAUGHT_ERROR, {{"errorMsg", message}}));
    } catch (const std::exception& failure) {
        trace("[WARNING] Error occur when catching error: {}", failure.what());
    }
    trace("[WARNING] {}", message);
}

} // namespace cadenzo
