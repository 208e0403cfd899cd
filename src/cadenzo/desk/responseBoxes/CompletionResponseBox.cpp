/*
 * Builds the dialog that closes a play, from the script's statistics. The constructor loads the
 * result into `_statProxy`, which supplies the ring, its label and the score text, while the other
 * facts and the rank are read from the script directly. `buildAreas` names the layout areas, and
 * the add methods then place their parts by those names, so it has to run first. The script is
 * held weakly and the promotion buttons are shared, which shapes how the dialog is left and
 * disposed of.
 */
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/data/proxy/StatProxy.h"
#include "cadenzo/desk/components/AccuracyRows.h"
#include "cadenzo/desk/components/QuickAnimateUtils.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/game/CoreScript.h"
#include "vantor/display/animation/TweenInfoSet.h"
#include "vantor/display/components/RingBar.h"
#include "vantor/display/social/PromoteManager.h"
#include "vantor/display/social/SocialManager.h"
#include "vantor/services/twitter/TwitterIntentsParams.h"

namespace cadenzo {

namespace {

constexpr int NUM_FACTS = 3;
constexpr double RING_SIZE = 100;
constexpr double FACT_HEIGHT = 23;
constexpr double BUTTON_SIZE = 50;
constexpr double ICON_SCALE = 0.38;
constexpr double SHOW_DURATION = 0.5;

// Takes the score as a plain number, so that the button's handler needs neither the script nor its
// statistics when it is pressed.
void shareOnTwitter(double score) {
    const std::string text = fmt::format("Just got a score of {} in {}!", toInt32(score), Constants::GAME_NAME);
    SocialManager::CURRENT_MANAGER()->shareBoxFactory(
        ShareBox::TWITTER, {},
        TwitterIntentsParams::intentsWithLongUrl(Constants::SHARE_LINK_TWITTER_DOWNLOAD(), text,
                                                 Constants::TwitterHashtags, Constants::TwitterUsername));
}

} // namespace

// `script` must not be null, since its result is read here. Without a designer the dialog gets a
// centred layout of 300 by 380.
CompletionResponseBox::CompletionResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, CoreScript* script,
                                             bool isWin)
    : BaseResponseBox(prototype, designer ? designer : GUIDesigner::createCenterGUI(300, 380).get()), _script(script),
      _statProxy(make<StatProxy>()) {
    const SharedText verdict = isWin ? GUIUtil::_LOCALE_LABEL_WELL_DONE : GUIUtil::_LOCALE_LABEL_TRY_AGAIN;
    getTemplate()->setTitle(verdict() + "!");
    getTemplate()->setResponseArea({rightResponse(GUIUtil::_LOCALE_LABEL_BACK_TO_MENU())});
    _statProxy->fromStatResult(script->statResult());
    const auto& promotions = PromoteManager::CurrentManager()->buttons();
    // The list is copied, so `dispose` can empty this dialog's own list and leave the manager's as
    // it is.
    _promoteArr.assign(promotions.begin(), promotions.end());
}

// The areas come first because each later step looks them up by name. The stamp is added after the
// score row, so it is drawn over that row where the two overlap.
void CompletionResponseBox::templateInitializeHandler() {
    buildAreas();
    addAccuracy();
    addFacts();
    addSharing();
    addRankStamp();
    addShowAnimation();
    getTemplate()->juggler()->add(_statProxy);
}

void CompletionResponseBox::dispose() {
    // The shared buttons are taken out before the base class disposes of the dialog, because other
    // result dialogs show them again. The exchange leaves the list empty, so a second call finds
    // nothing to remove.
    for (const auto& button : std::exchange(_promoteArr, {})) {
        getTemplate()->removeChild(button);
    }
    BaseResponseBox::dispose();
}

void CompletionResponseBox::rightButtonTriggerHandler() {
    BaseResponseBox::rightButtonTriggerHandler();
    // The script is a weak reference and may be gone by the time the button is pressed; then the
    // base handling is all that happens.
    if (_script) {
        _script->exitGame();
    }
}

// The rows with a fixed height add up to 270: 100 for the ring, 69 for three facts, 1 for the
// rule, 32 for the score, 18 for the captions and 50 for the buttons. The games column is 150
// wide, which is room for three promotion buttons.
void CompletionResponseBox::buildAreas() {
    constexpr double gamesWidth = 3 * BUTTON_SIZE;
    designer()->buildStructure(
        {{RING_SIZE, {{"ring", RING_SIZE}, {"judgements", 62}, {LayoutCell::SPACE, 6}, {"bars"}}},
         {NaN},
         {NUM_FACTS * FACT_HEIGHT, {{"facts"}}},
         {NaN},
         {1, {{"rule"}}},
         {32, {{"score"}}},
         {18, {{"shareCaption"}, {"gamesCaption", gamesWidth}}},
         {BUTTON_SIZE, {{"share"}, {"games", gamesWidth}}}},
        {Highlight::CONTENT});
    // Cuts the facts area into `fact_0` to `fact_2`, the names that `addFacts` uses. A further
    // fact needs a higher `NUM_FACTS`, which also makes the row taller.
    designer()->splitVertical("fact", NUM_FACTS, NaN, 0, {"facts"});
}

void CompletionResponseBox::addAccuracy() {
    DefaultTemplate* frame = getTemplate();
    frame->addChildWithAlign(_statProxy->createProgressBar(RING_SIZE), {"ring"}, Border::MIDDLE_CENTER);
    addCentredText(frame, _statProxy->createProgressLabel(RING_SIZE, FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT),
                   {"ring"});
    addAccuracyRows(frame, *_statProxy, designer()->getRect({"judgements"}), designer()->getRect({"bars"}));
}

void CompletionResponseBox::addFacts() {
    const auto text = [](const std::string& value) {
        return GUIUtil::createGUIRenderer(verbatim(value), FontsManager::NORMAL_TEXT_FORMAT_LEFT);
    };
    addFact("fact_0", "icons/counter", Translation::_LOCALE_WORD_DURATION(), text(_script->songDuration()));
    addFact("fact_1", "icons/skull", Translation::_LOCALE_LABEL_DIFFICULTY(),
            text(_script->gameMode()->difficultyLevel()));
    addFact("fact_2", "icons/combo", Translation::_LOCALE_WORD_BEST_COMBO(),
            text(std::to_string(_script->statResult()->bestCombo())));
    addChildWithResize(createPatch(0xFFFFFF, 0.5), {"rule"});
    addFact("score", "icons/score", GUIUtil::_LOCALE_LABEL_SCORE(),
            _statProxy->createScoreTxt(FontsManager::NORMAL_TEXT_FORMAT_LEFT));
}

// Caption and value share one area. The value starts 115 from its left edge whatever the caption's
// length, so the values of all rows line up in a column; a longer caption would run into its
// value.
void CompletionResponseBox::addFact(const std::string& area, const char* picture, const std::string& caption,
                                    TextRenderer* value) {
    constexpr double captionWidth = 115;
    addChildWithResize(
        createCaption(createIcon(picture, ICON_SCALE), caption, FontsManager::DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT),
        {area});
    getTemplate()->addChildWithAlign(value, {area}, Border::MIDDLE_LEFT, {captionWidth, 0, 0, 0});
}

void CompletionResponseBox::addSharing() {
    // Relies on each group having a second area with the same name plus `Caption`: `share` goes
    // with `shareCaption`. Buttons are set from the area's left corner in steps of 50, so the
    // third one starts 100 to the right. Nothing wraps or shrinks when there are more than fit.
    const auto addGroup = [this](const std::string& area, const std::string& caption,
                                 const std::vector<Ref<DisplayObject>>& buttons) {
        addCentredText(getTemplate(),
                       GUIUtil::createGUIRenderer(caption, FontsManager::DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT),
                       {area + "Caption"});
        Point corner = designer()->getPoint({area});
        for (const auto& button : buttons) {
            addChild(button);
            fillArea(button, {corner.x, corner.y, BUTTON_SIZE, BUTTON_SIZE});
            corner.x += BUTTON_SIZE;
        }
    };
    const auto btnTwitter =
        createIconButton(createIcon("twitter", DefaultTheme::SCALE_ICON),
                         [score = _script->statResult()->totalScore->value()] { shareOnTwitter(score); });
    btnTwitter->name = "twitter";
    addGroup("share", GUIUtil::_LOCALE_LABEL_SHARE(),
             {createIconButton(createIcon("facebook", DefaultTheme::SCALE_ICON), [] { shareGame(ShareBox::FACEBOOK); }),
              btnTwitter});
    addGroup("games", GUIUtil::_LOCALE_LABEL_MORE_GAMES(), _promoteArr);
}

void CompletionResponseBox::addRankStamp() {
    const auto stamp = GUIUtil::createImage(rankTexture(), false, 0);
    stamp->name = "rank";
    stamp->setScale(0.5);
    // The width is read after scaling but before rotation, since the bounds of a tilted image are
    // wider than the image.
    const double width = stamp->width();
    const Point end = designer()->getPoint({"score"}, Border::TOP_RIGHT);
    stamp->alignPivot(HAlign::Left, VAlign::Center);
    // The pivot is at the middle of the left edge, so moving back by the width puts the right edge
    // on the end of the score row. With the row ending at 290 and a stamp 80 wide, x is 210. The
    // tilt then turns the stamp about that left edge.
    stamp->setPosition(end.x - width, end.y);
    stamp->setRotation(-0.35);
    addChild(stamp);
    startEffect(getTemplate(), stamp, 0.5, {{{"alpha", 0.999}, {"delay", 0.75}}})->loop = 1;

    const auto spot = QuickAnimateUtils::createSpot(10, 30, 0.5, 0xFFFFFF, getTemplate());
    spot->setPosition(stamp->x() + width / 3, stamp->y());
    QuickAnimateUtils::animateGlow(spot, 0.3, 20, 20, 0, 0.6);
}

// Queues two separate animations: the whole dialog swings in from the side, and the title alone
// bounces in height. The end values are the resting state, so a different entrance should change
// only the start values.
void CompletionResponseBox::addShowAnimation() {
    const auto swingIn =
        make<TweenInfoSet>(TweenInfo::from({{"x", 50}, {"scaleX", 0.5}, {"alpha", 0.5}, {"rotation", -0.5}}),
                           TweenInfo::to({{"x", 0}, {"scaleX", 1}, {"alpha", 1}, {"rotation", 0}}));
    getTemplate()->pushTweenInfoSet(swingIn->setBatchDetails({this}, TweenUtils::NORMAL, SHOW_DURATION, 0));

    const auto bounce =
        make<TweenInfoSet>(TweenInfo::from({{"scaleY", 0.5}}), TweenInfo::to({{"scaleY", 1}}, "easeOutBounce"));
    getTemplate()->pushTweenInfoSet(
        bounce->setBatchDetails({getTemplate()->txtTitle()}, TweenUtils::NORMAL, SHOW_DURATION, 0, 0.6));
}

// The map has no entry for the lowest stamp: that one is the fallback, both for a rank that is not
// listed and for a calculation that throws. The result dialog therefore still opens with a stamp
// when no rank can be worked out.
Texture* CompletionResponseBox::rankTexture() const {
    const FrameResource& pictures = FrameResource::instance();
    const std::map<Rank, Texture*> stamps = {
        {RANK_D, pictures.rankStamp_texture_rank_d},     {RANK_C, pictures.rankStamp_texture_rank_c},
        {RANK_B, pictures.rankStamp_texture_rank_b},     {RANK_A, pictures.rankStamp_texture_rank_a},
        {RANK_S, pictures.rankStamp_texture_rank_s},     {RANK_SS, pictures.rankStamp_texture_rank_ss},
        {RANK_SSS, pictures.rankStamp_texture_rank_sss},
    };
    try {
        const auto stamp = stamps.find(_script->statResult()->calculateRank(_script->gameMode()->actualDifficulty()));
        if (stamp != stamps.end()) {
            return stamp->second;
        }
    } catch (const Error& error) {
        trace("[WARNING] The rank cannot be worked out: {}", error.what());
    }
    return pictures.rankStamp_texture_rank_f;
}

} // namespace cadenzo
