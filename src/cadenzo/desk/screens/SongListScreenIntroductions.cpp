/*
 * Greets the player on the song list with at most one of three page-by-page introductions, or else
 * with a word about missing songs and an occasional offer. greetPlayer goes by the records that
 * the containers' recorders hold, so the introductions come in a fixed order. Each one only lists
 * its pages; runIntroduction turns them into feeds that share one text and one blinking highlight,
 * and puts the container on the main stage. The highlighted parts of the screen have to exist
 * before greetPlayer is called.
 */
#include "cadenzo/desk/screens/SongListScreen.h"

#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/BaseFeedContainer.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/components/GeneralView.h"
#include "cadenzo/desk/responseBoxes/SharingRewardResponseBox.h"
#include "cadenzo/game/CoreScript.h"
#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/animation/juggler/QueuePropertyJuggler.h"
#include "vantor/display/components/Feed.h"
#include "vantor/display/social/PromoteManager.h"

namespace cadenzo {

namespace {

constexpr double WIDE = 15;
constexpr double TIGHT = 4;

struct Page {
    std::string message;
    /// What is highlighted, and how far beyond its edges.
    DisplayObject* target = nullptr;
    double margin = WIDE;
};

void runIntroduction(BaseFeedContainer* container, double flashStep, const std::vector<Page>& pages) {
    // A container on a stage is already showing its pages, and a second run would build its parts
    // again.
    if (container->stage()) {
        return;
    }
    const EffectSteps flash = {{{"alpha", 0.5}}, {{"alpha", 0.0}}};
    TextRenderer* text = container->buildUsualParts(make<QueuePropertyJuggler>(nullptr, flashStep, flash));
    std::vector<Ref<Feed>> feeds;
    for (const Page& page : pages) {
        // The page is captured by copy, because the callers pass temporary lists that are gone
        // before the later feeds are shown.
        const auto onShow = [container, page](Feed*) {
            container->redraw();
            // The old highlight goes first, so that a page without a target, such as a welcome,
            // shows none.
            container->clearAnimateTarget();
            if (page.target) {
                container->resizeAnimateTarget(page.target, page.margin);
            }
        };
        feeds.emplace_back(make<Feed>(onShow)->addMessage(text, page.message));
    }
    const auto feedList = make<FeedList>(feeds);
    mainStage()->addChild(container->setFeeds(feedList));
    feedList->start();
}

/// Now and then: another game before any play, or after a play a gift for a tweet.
void makeOffer(double level) {
    const double chance = Runtime::current().random();
    // Reading the flag also clears it, so one play opens the way to the gift for a single
    // greeting; the next one takes the first branch unless the flag has been set again.
    if (!std::exchange(CoreScript::HAS_PLAYED, false)) {
        if (chance > 0.93 && PromoteManager::CurrentManager()->isListDataInit()) {
            PromoteManager::CurrentManager()->show();
        }
    } else if (!SharingRewardResponseBox::HasShareOnce && level >= 2 && chance < (level >= 10 ? 0.2 : 0.15)) {
        // A draw of 0.17 gets here at level 10, where the limit is 0.2, but not at level 9, where
        // it is 0.15.
        make<SharingRewardResponseBox>()->show();
    }
}

} // namespace

Ref<BaseFeedContainer> SongListScreen::createIntroduction(const std::string& type) {
    return make<BaseFeedContainer>(type, GUIDesigner::createCenterGUI(280, 150));
}

void SongListScreen::greetPlayer() {
    const double level = PlayerProxy::CURRENT_PROXY()->proLevel->value();
    // Made on each call just to ask its recorder; it is put to use only if runLevelGiftIntro is
    // chosen below.
    const auto levelGiftIntro = createIntroduction("LevelGiftModeIntro");
    if (!instructions->recorder().hasRecord()) {
        runFirstIntro();
    } else if (!instructions2->recorder().hasRecord()) {
        runAfterTutorialIntro();
    } else if (level >= 1 && !levelGiftIntro->recorder().hasRecord()) {
        runLevelGiftIntro(levelGiftIntro);
    } else {
        explainSongSource();
        makeOffer(level);
    }
}

void SongListScreen::runFirstIntro() {
    runIntroduction(
        instructions, 0.5,
        {{paragraphs({"Welcome!", "Let's have a quick brief before we start!"})},
         {paragraphs({"The top panel shows your level, remaining energy and gifts received."}), _generalView},
         {paragraphs({"When you switch to another tab, different info will show in the top panel."}), _tabs[1].button},
         {paragraphs({"The middle part shows the list of songs that you can play with."}), _list, TIGHT},
         {paragraphs({"This game support various sound formats (e.g. mp3, wav).",
                      "So just ensure you store all your favourite songs to this device!"}),
          _list, TIGHT},
         {paragraphs({"Now, press the bottom right button to start the tutorial!"}), btnNext(), TIGHT}});
}

// The 25 in the text repeats the label that changeSelectHandler gives the next button, so the two
// have to change together.
void SongListScreen::runAfterTutorialIntro() {
    Button* energy = _generalView->btnCoin();
    runIntroduction(
        instructions2, 0.25,
        {{paragraphs({"Looks like you have completed the tutorial!", "Is the game too easy or too difficult?"})},
         {paragraphs({"Don't worry! You can change the game difficulty on the bottom!"}), _btnGameMode},
         {paragraphs({"Now let's talk about the energy on the top..."}), energy},
         {paragraphs({"Every song you play (except the tutorial song) will consume 25 energy."}), energy},
         {paragraphs({"Now go back to previous screen, and get your 'Daily Rewards'!"}), btnBack()}});
}

void SongListScreen::runLevelGiftIntro(BaseFeedContainer* container) {
    runIntroduction(container, 0.25,
                    {{paragraphs({"Every time you level up, a bonus gift will be given to you!"})},
                     {paragraphs({"So remember to press here to unpack the gift!"}), _generalView->btnGift(), TIGHT}});
}

void SongListScreen::explainSongSource() {
    // The flag is set before anything is checked, so a first call that finds nothing to explain
    // uses up the chance too.
    if (std::exchange(_hasExplainedSongSource, true)) {
        return;
    }
    // readSongs settles _hasTooFewSongs, and only where the audio center is supported, so it has
    // to run first and this test comes before the one for too few songs.
    if (!Constants::AV_CENTER_ANE()->isSupported()) {
        GUIUtil::createAlert(
            GUIUtil::_LOCALE_MESSAGE_SORRY() + " " + GUIUtil::_LOCALE_MESSAGE_ON_NOT_SUPPORT() + "\n\n" +
                Translation::_LOCALE_MESSAGE_NO_AUDIO_CENTER(),
            Translation::_LOCALE_TITLE_NO_AUDIO_CENTER(),
            {{GUIUtil::_LOCALE_LABEL_BACK()},
             {GUIUtil::_LOCALE_LABEL_MORE_GAMES(), [] { PromoteManager::CurrentManager()->openRandomPageHandler(); }}});
    } else if (_hasTooFewSongs) {
        GUIUtil::createAlertWithBack(Translation::_LOCALE_MESSAGE_NO_SONGS(), Translation::_LOCALE_TITLE_NO_SONGS());
    }
}

} // namespace cadenzo
