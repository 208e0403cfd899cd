/*
 * Builds the title menu: the constructor makes the buttons with their actions,
 * templateInitializeHandler places them with the title, and screenAddedToStageHandler brings the
 * changing parts up to date on each visit. The hide toggle, an animation and a delayed call work
 * together to slide the about and heart buttons in and out. The toggle's selected state means that
 * those two are showing.
 */
#include "cadenzo/desk/screens/MainScreen.h"

#include "cadenzo/data/BaseFeedContainer.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Pictures.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/responseBoxes/DailyQuestResponseBox.h"
#include "cadenzo/desk/responseBoxes/DailyRewardResponseBox.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/desk/responseBoxes/HelpUsResponseBox.h"
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/display/Engine.h"
#include "platform/display/MovieClip.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/display/animation/TweenInfoSet.h"
#include "vantor/display/social/SocialParts.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/services/gameCenter/KongregateGameCenterManager.h"
#include "vantor/util/DeviceUtils.h"

namespace cadenzo {
namespace {

constexpr double CORNER_BUTTON_SIZE = 50;
constexpr double CORNER_ICON_SCALE = 0.5;
constexpr double TITLE_MARGIN = 15;
constexpr double MAX_TITLE_WIDTH = 450;
constexpr double LOGO_OVERHANG = 18;
constexpr double BUTTON_GAP = 5;
constexpr double UNLOCKED_ALPHA = 0.999;
constexpr double LOCKED_ALPHA = 0.55;
constexpr double AUTO_HIDE_DELAY = 1.25;
constexpr double SLIDE_SECONDS = 0.175;
constexpr double SLIDE_DISTANCE = 50;

const AreaNames WHOLE_SCREEN{"BACKGROUND"};

Ref<Button> createPlayButton() {
    const auto button = GUIUtil::createGUIButton(createIcon("icons/note1", NaN), GUIUtil::_LOCALE_LABEL_PLAY(),
                                                 {DefaultTheme::TRANSPARENT_SKIN, FontsManager::TITLE_TEXT_FORMAT});
    button->setIconOffsetX(-15);
    return button;
}

Ref<Button> createDailyButton(const char* picture, const UiText& label, const TriggerFunc& action) {
    const auto button = GUIUtil::createGUIButton(
        createIcon(picture, 0.6), label,
        {DefaultTheme::TRANSPARENT_SKIN, FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT}, action);
    button->setIconPosition(RelativePosition::Left);
    button->setIconOffsetX(-25);
    button->setLabelOffsetX(5);
    return button;
}

Ref<MovieClip> createHeart(Juggler* juggler) {
    std::vector<Ref<Texture>> frames;
    // Repeated numbers hold a picture for longer: of the 11 frames the last 5 show picture 4, so
    // the beat ends in a rest.
    for (const int frame : {1, 2, 2, 3, 4, 3, 4, 4, 4, 4, 4}) {
        frames.emplace_back(atlasPicture(fmt::format("heart/ani{}", frame)));
    }
    const auto heart = make<MovieClip>(frames);
    heart->setScale(0.75);
    // The juggler moves the clip on; outside one it would stay at its first frame.
    juggler->add(heart);
    return heart;
}

Ref<TextRenderer> createVersionLabel() {
    const std::string version = DeviceUtils::appVersion();
    const auto label = GUIUtil::createGUIRenderer("ver. " + (version.empty() ? Constants::VERSION : version),
                                                  FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT);
    label->setSize(150, 30);
    return label;
}

/// Null unless the game centre is the web portal's.
Ref<Button> createPortalButton() {
    auto* portal = as<KongregateGameCenterManager>(DefaultGameCenterManager::CURRENT_MANAGER());
    if (!portal) {
        return nullptr;
    }
    const auto button = portal->createLoginButton(createIcon("kongregate-reg-btn-horizontal", CORNER_ICON_SCALE),
                                                  createIcon("kongregate_logo_w_ant", CORNER_ICON_SCALE));
    button->setSize(110, 60);
    return button;
}

} // namespace

// The base is built first, so getTemplate() can already be asked for the juggler that runs the
// heart.
MainScreen::MainScreen(std::string name, Texture* title, DefaultTemplate* prototype, GUIDesigner* designer,
                       ITransitionListener* listener)
    : WelcomeScreen(std::move(name), prototype, designer, listener), btnPlay(createPlayButton()),
      btnDailyGift(createDailyButton("icons/note2", Translation::_LOCALE_WORD_DAILY_REWRDS(), showDailyGiftHandler)),
      btnLogo(GUIUtil::createGUIButton(createIcon("Logo", 0.3), {}, DefaultTheme::TRANSPARENT_SKIN, followUsHandler)),
      btnSetting(createIconButton(createIcon("setting", CORNER_ICON_SCALE), showOptionHandler)),
      btnAbout(createIconButton(createIcon("question mark", CORNER_ICON_SCALE), {})),
      btnDailyQuest(createDailyButton("icons/note3", "Daily\nMissions", showDailyQuestHandler)),
      btnLove(createIconButton(createHeart(getTemplate()->juggler()), showLoveMsgHandler)),
      btnMute(GUIUtil::createGUIVolumeButton(
          createIcon("volume", CORNER_ICON_SCALE), createIcon("mute", CORNER_ICON_SCALE), false,
          DefaultTheme::TRANSPARENT_SKIN, [] { SettingManager::CurrentManager()->invertVolumeMute(); })),
      btnHide(GUIUtil::createGUIToggleButton(createIcon("prev", 0.75), {}, {}, DefaultTheme::TRANSPARENT_SKIN,
                                             [this](Event& event) { showOrHideButtonsHandler(&event); })),
      _title(title) {
    btnHide->setDefaultSelectedIcon(createIcon("next", 0.75));
    // A pivot of -50 draws a button 50 to the right of its place while its x stays as the layout
    // set it. The set takes three states: where the buttons come in from, where they rest, and
    // where they go.
    const TweenInfo away{{{"pivotX", -SLIDE_DISTANCE}, {"alpha", 0}}};
    _hideAnimation =
        make<TweenInfoSet>(away.clone({{"pivotY", 0}}), TweenInfo{{{"pivotX", 0}, {"pivotY", 0}, {"alpha", 1}}}, away);
    _hideAnimation->setBatchDetails({btnAbout, btnLove}, TweenUtils::SEQUENCE, SLIDE_SECONDS, SLIDE_SECONDS);
    // A tap on either button calls off the pending hide, so that they do not slide away from a
    // player who is using them.
    for (Button* button : {btnAbout, btnLove}) {
        button->addEventListener(Event::TRIGGERED, this, &MainScreen::stopAutoHideButtons);
    }
}

// The temporary reference to the texture lasts until the delegated constructor is done, and by
// then _title holds one of its own.
MainScreen::MainScreen(std::string name, TextureArgs title, DefaultTemplate* prototype, GUIDesigner* designer,
                       ITransitionListener* listener)
    : MainScreen(std::move(name), GUIUtil::createAutoRestoreTexture(std::move(title)).get(), prototype, designer,
                 listener) {}

// Layout

void MainScreen::templateInitializeHandler() {
    placeTitle();
    // Play spans parts 0 to 2 of the five, and the daily gift parts 3 and 4.
    designer()->splitVertical("CONTENT", 5, NaN, BUTTON_GAP, {"CONTENT"});
    addChildWithResize(btnPlay, {"CONTENT_0", "CONTENT_2"});
    addChildWithResize(btnDailyGift, {"CONTENT_3", "CONTENT_4"});
    placeCorners();
}

void MainScreen::placeTitle() {
    if (!_title) {
        return;
    }
    const auto picture = GUIUtil::createImage(_title, false);
    // Keeps 15 free on both sides, up to a limit: a stage 320 wide gives 290, and one 800 wide
    // gives 450 and not 770.
    const double width = std::min(mainStage()->stageWidth() - 2 * TITLE_MARGIN, MAX_TITLE_WIDTH);
    GUIDesigner::createCenterGUI(width, mainStage()->stageHeight())->fit({}, picture, NaN, NaN, false);
    // Lifts the picture by its own height from where it was fitted: one 100 high at y 190 goes to
    // 90.
    picture->setY(picture->y() - picture->height());
    addChild(picture);
}

void MainScreen::placeCorners() {
    // The element type is spelled out because the list mixes Ref<Button> with Ref<ToggleButton>,
    // from which no single type could be deduced.
    for (Button* button : std::initializer_list<Button*>{btnSetting, btnAbout, btnLove, btnMute, btnHide}) {
        button->setSize(CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE);
    }
    DefaultTemplate* frame = getTemplate();
    // Outside the web the top left corner holds the logo, pushed 18 past both edges by its
    // negative margins. On the web it holds the portal's sign-in button, or nothing under another
    // game centre.
    if (!Constants::instance["isOnWeb"].toBool()) {
        frame->addChildWithAlign(btnLogo, WHOLE_SCREEN, Border::TOP_LEFT, {-LOGO_OVERHANG, -LOGO_OVERHANG, 0, 0});
    } else if (const Ref<Button> signIn = createPortalButton()) {
        frame->addChildWithAlign(signIn, WHOLE_SCREEN, Border::TOP_LEFT);
    }
    frame->addChildWithAlign(btnSetting, WHOLE_SCREEN, Border::TOP_RIGHT);
    frame->addChildWithAlign(btnAbout, WHOLE_SCREEN, Border::BOTTOM_RIGHT);
    frame->addChildWithAlign(createVersionLabel(), WHOLE_SCREEN, Border::BOTTOM_CENTER);
}

// Each time it is shown

void MainScreen::screenAddedToStageHandler() {
    WelcomeScreen::screenAddedToStageHandler();
    // Without the toggle on screen the player could not bring the buttons back, so a visit starts
    // the hiding only if it has been placed.
    if (btnHide->parent()) {
        autoHideButtons();
    }
    refreshDailyButtons();
    btnMute->setIsSelected(SettingManager::CurrentManager()->isVolumeMute());
}

/// The daily features open up when the introduction that tells of them has been read.
void MainScreen::refreshDailyButtons() {
    // While there is no song list screen, the daily features count as locked. Locked buttons keep
    // their place, but are faded and do not take touches.
    const SongListScreen* songList = SongListScreen::CurrentScreen();
    const bool isUnlocked = songList && songList->instructions2->recorder().hasRecord();
    for (Button* button : {btnDailyGift, btnDailyQuest}) {
        button->setTouchable(isUnlocked);
        button->setAlpha(isUnlocked ? UNLOCKED_ALPHA : LOCKED_ALPHA);
    }
}

// Handlers

void MainScreen::showOptionHandler() {
    OptionResponseBox::CurrentBox()->show();
}

void MainScreen::showDailyGiftHandler() {
    // Makes a new box for each tap, so that it starts from the dates the player's slot holds at
    // that moment.
    const PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    make<DailyRewardResponseBox>(player->jServer, player->slot()->getGiftRecieveDates())->show();
}

void MainScreen::showDailyQuestHandler() {
    const PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    make<DailyQuestResponseBox>(player->jServer, player->slot()->getQuestCompleteDates())->show();
}

void MainScreen::showLoveMsgHandler() {
    make<HelpUsResponseBox>()->show();
}

void MainScreen::followUsHandler() {
    openPageOrAlert(Constants::SITE_LINK());
}

// Hiding the minor buttons

void MainScreen::autoHideButtons() {
    // Drops an earlier call, so that no more than one is waiting. Selecting the toggle then makes
    // the delayed call take the hiding branch.
    stopAutoHideButtons();
    btnHide->setIsSelected(true);
    _hideAnimation->applyImmediately(_hideAnimation->startTo());
    _autoHideCall = mainJuggler()->delayCall(this, AUTO_HIDE_DELAY, [this] { showOrHideButtonsHandler(); });
}

void MainScreen::stopAutoHideButtons() {
    if (DelayedCall* call = std::exchange(_autoHideCall, nullptr)) {
        mainJuggler()->remove(call);
    }
}

void MainScreen::showOrHideButtonsHandler(const Event* event) {
    stopAutoHideButtons();
    // A tap arrives before the toggle has flipped, so selected still means showing: the buttons
    // slide out and the toggle then clears itself. A tap on a cleared toggle slides them in. The
    // delayed call passes null, so it can hide but not show, and has to clear the toggle by hand.
    if (btnHide->isSelected()) {
        _hideAnimation->applyEndBatch();
    } else if (event) {
        _hideAnimation->applyStartBatch();
    }
    if (!event) {
        btnHide->setIsSelected(false); // after a tap, the toggle flips by itself
    }
}

} // namespace cadenzo
