/*
 * Presents one mission and carries it out. The mission is drawn or passed in, and its bits decide
 * the dialog's height, its description and what the start response does. A song is announced by an
 * event and played elsewhere, while videos and shares report back through completion, which marks
 * the mission as won and pays the reward. Starting also closes both this dialog and the one that
 * lists the missions.
 */
#include "cadenzo/desk/responseBoxes/StartQuestResponseBox.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/songs/BaseSongData.h"
#include "cadenzo/desk/responseBoxes/DailyQuestResponseBox.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "vantor/display/social/ShareBox.h"
#include "vantor/services/ad/AdNetworkManager.h"

namespace cadenzo {

namespace {

constexpr double INDENT = 15;
constexpr double ICON_SCALE = 0.4;

/// Stacks the lines of a mission's description from the top of the content area down.
class Briefing {
public:
    explicit Briefing(DefaultTemplate* frame) : _frame(frame) {}

    void heading(const char* picture, const UiText& text) {
        _frame->addChildWithResize(createCaption(createIcon(picture, ICON_SCALE), text), nextRow(28));
    }

    void detail(const UiText& text, const char* picture = nullptr) {
        const auto caption = createCaption(picture ? createIcon(picture, ICON_SCALE) : nullptr, text);
        // A song title can be longer than the row, so it is cut short rather than run out of the
        // dialog.
        caption->setTruncateLabel(true);
        _frame->addChildWithResize(caption, nextRow(24), {INDENT, 0, 0, 0});
    }

    void picture(Texture* texture) { addFitted(_frame, GUIUtil::createImage(texture, false), nextRow(110)); }

    void rule() { _frame->addChildWithResize(createPatch(0xFFFFFF, 0.35), nextRow(13), {0, 6, 0, 6}); }

private:
    // Registers a new named area below the rows used so far, so the order of calls is the order on
    // screen. After a heading of 28 and a detail of 24, the next row starts 52 below the top.
    // Nothing checks the content height: a song mission uses 316 in all and the other kinds 203,
    // so a new line may need a taller dialog.
    AreaNames nextRow(double height) {
        const Rectangle content = _frame->designer()->getRect({Highlight::CONTENT});
        const std::string name = GUIDesigner::partName("briefing", _numRows++);
        _frame->designer()->set(name, {content.x, content.y + _usedHeight, content.width, height});
        _usedHeight += height;
        return {name};
    }

    DefaultTemplate* _frame;
    size_t _numRows = 0;
    double _usedHeight = 0;
};

void describeSongMission(Briefing& briefing, const MissionCode& mission, const BaseSongData* song) {
    briefing.heading("icons/note", "Play a Song:");
    // A song mission can be without a song; it is still described, and startSong then shows an
    // alert.
    briefing.detail(song ? verbatim(song->title()) : UiText("Unknown"));
    briefing.picture(FrameResource::instance().missionPic_texture_mission_song);
    briefing.rule();
    briefing.heading("icons/flag", "Victory Conditions:");
    briefing.detail(fmt::format("1.  Min. Hit {:.0f}% Notes at Checkpoint", mission.passingRatio() * 100));
    briefing.detail(fmt::format("2. Min. {} Hit Combo", mission.targetCombo()));
}

void describeOtherMission(Briefing& briefing, const MissionCode& mission) {
    if (mission.isVideoMission()) {
        briefing.heading("icons/star", "Watch an Advertisment");
        briefing.picture(FrameResource::instance().missionPic_texture_mission_movie);
    } else {
        // Any mission that is neither a song, a video nor a tweet is described as a Facebook
        // share.
        briefing.heading("icons/star", mission.isShareTwitterMission() ? "Tweet a Message" : "Share on Facebook");
        briefing.picture(FrameResource::instance().missionPic_texture_mission_share);
    }
}

} // namespace

StartQuestResponseBox::StartQuestResponseBox(int missionID, DailyQuestResponseBox* missionBox,
                                             DefaultTemplate* prototype)
    : StartQuestResponseBox(MissionCode::draw(missionID), missionBox, prototype) {}

StartQuestResponseBox::StartQuestResponseBox(const MissionCode& mission, DailyQuestResponseBox* missionBox,
                                             DefaultTemplate* prototype)
    : BaseResponseBox(prototype, GUIDesigner::createCenterGUI(300, mission.isPlaySongMission() ? 420 : 300, 0, 15)),
      MissionCode(mission), _missionBox(missionBox) {
    getTemplate()->setTitle("Mission");
    getTemplate()->setResponseArea(
        {leftResponse("Abort"), startResponse(GUIUtil::_LOCALE_LABEL_START(), [this] { rightButtonTriggerHandler(); })},
        35, 110);
    if (isPlaySongMission()) {
        _songData = SongListScreen::CurrentScreen()->randomMissionSongData();
    }
    // Without a manager the index stays at -1, which startVideo takes as having no video to show.
    if (AdNetworkManager::hasManager()) {
        _incentiveAdIndex = AdNetworkManager::CURRENT_MANAGER()->incentiveAdIndex();
    }
}

void StartQuestResponseBox::recieveReward() {
    // Setting the flag while testing it makes the payment happen once, whoever calls and however
    // often.
    if (!std::exchange(_hasRecieveReward, true)) {
        PlayerProxy::CURRENT_PROXY()->addCoin(reward());
    }
}

void StartQuestResponseBox::templateInitializeHandler() {
    Briefing briefing(getTemplate());
    if (isPlaySongMission()) {
        describeSongMission(briefing, *this, _songData);
        addGameModeButton();
    } else {
        describeOtherMission(briefing, *this);
    }
    briefing.rule();
    briefing.heading("icons/treasure", "Reward:");
    briefing.detail(fmt::format("{} {}", reward(), Translation::_LOCALE_WORD_ENERGY()), "icons/energy");
}

void StartQuestResponseBox::leftButtonTriggerHandler() {
    BaseResponseBox::leftButtonTriggerHandler();
    // An aborted mission is marked as done too, but no reward is credited.
    _missionBox->markDoneMission();
}

void StartQuestResponseBox::rightButtonTriggerHandler() {
    // The mission is started before anything closes: the song event bubbles up through the
    // parents, so this dialog must still be on the stage when it is sent.
    if (isPlaySongMission()) {
        startSong();
    } else if (isVideoMission()) {
        startVideo();
    } else {
        shareGame(isShareFbMission() ? ShareBox::FACEBOOK : ShareBox::TWITTER, completion());
    }
    _missionBox->close();
    BaseResponseBox::rightButtonTriggerHandler();
}

void StartQuestResponseBox::addGameModeButton() {
    constexpr double width = 50;
    constexpr double gap = 10;
    const auto button =
        GUIUtil::createGUIButton(createIcon("icons/control", ICON_SCALE), {}, ResponseData::LEFT_RESPONSE_STYLE,
                                 [] { SongListScreen::CurrentScreen()->showGameMode(); });
    // Measured from the start button, so the response area must exist by now. With that button at
    // x 160, this one goes to 100: 10 for the gap and 50 for its own width.
    const Rectangle start = getTemplate()->respRight()->bounds();
    addChild(button);
    fillArea(button, {start.x - gap - width, start.y, width, start.height});
}

void StartQuestResponseBox::startSong() {
    if (_songData) {
        dispatchEventWith(EVENT_MISSION_START, true, _missionBox);
    } else {
        GUIUtil::createAlertWithBack("Cannot found a proper song to start a mission. Please report this issue to us.",
                                     "No Proper Song Found");
    }
}

void StartQuestResponseBox::startVideo() {
    // Also keeps the manager from being used when there is none, since the index is then still -1.
    if (_incentiveAdIndex < 0) {
        return;
    }
    AdNetworkManager* adverts = AdNetworkManager::CURRENT_MANAGER();
    constexpr const char* watched = AdNetworkManager::EVENT_COMPLETE_AN_INCENTIVE_VIDEO;
    // A video that was abandoned earlier must not be paid for by this one.
    adverts->removeEventListeners(watched, adverts);
    // Added before the video is shown, so its completion cannot be missed. The listener holds this
    // dialog through completion, and removing it after the payment lets go of the dialog and keeps
    // later videos from paying again.
    adverts->addEventListener(watched, adverts, [adverts, complete = completion()] {
        complete();
        adverts->removeEventListeners(watched, adverts);
    });
    adverts->showIncentiveAd(_incentiveAdIndex);
}

std::function<void()> StartQuestResponseBox::completion() {
    // The strong reference also keeps the missions dialog, through _missionBox, so both can be
    // used however late the share or the video ends. A second call would report the win again but
    // pay nothing more.
    return [self = Ref<StartQuestResponseBox>(this)] {
        self->_missionBox->setMissionResult(true);
        self->recieveReward();
    };
}

} // namespace cadenzo
