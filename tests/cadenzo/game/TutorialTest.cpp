/*
 * Runs the tutorial inside a started game and checks its pages, its start, its sound, its
 * continues and what a win reports. The fixture opens the play with its pages already showing, and
 * each test then turns those pages with simulated taps and moves time on by hand. Analytics posts
 * go to a loopback server, from which they are read back as parsed events. Nothing about the song
 * can be checked until the pages have been read through and closed.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/BuiltInSongs.h"
#include "cadenzo/data/songs/EmbedSongData.h"
#include "cadenzo/desk/screens/GameScreen.h"
#include "cadenzo/game/TutorialPages.h"
#include "cadenzo/game/TutorialScript.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "platform/audio/Mixer.h"
#include "platform/storage/Json.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Plays.h"
#include "vantor/game/planes/InterfacePlane.h"

namespace cadenzo {
namespace {

using namespace support;

class Tutorial : public testing::Test {
protected:
    // The analytics settings and the canned reply are in place before the game starts, so that its
    // posts go to the loopback server. If the pages don't show within the limit, the fatal
    // assertion keeps the test body from running.
    void SetUp() override {
        setDeploymentSetting("FB_GRAPH_URL", analytics.url());
        setDeploymentSetting("FB_TRACKING_APP_ID", "42");
        analytics.on("/v2.5/42/activities", {R"({"success": true})"});
        startGame();
        const auto song = make<TutorialSongData>(TUTORIAL_SONG.title, TUTORIAL_SONG.url, TUTORIAL_SONG.soundAsset);
        play = make<TutorialScript>(world()->gameScreen(), song, make<SimpleGameMode>());
        world()->showPlay(play, false);
        ASSERT_TRUE(advanceUntil(shows<TutorialPages>, 20));
        advanceFrames();
    }

    static void turnPages(int count) {
        for (int page = 0; page < count; ++page) {
            tap("Next");
        }
        // Time has to pass after the last tap before the new page's contents are checked.
        advance(0.1);
    }
    // There are nine pages: eight turns lead from the first to the last, the one with the "Start!"
    // button.
    static void readToTheEnd() {
        turnPages(8);
        tap("Start!");
    }
    static std::size_t sampleNotes() { return findAll<Image3D>(find<TutorialPages>()).size(); }
    /// Every event the analytics have received so far.
    std::vector<Value> trackedEvents() const {
        // Posts still under way must land first, or their events would be missing from the result.
        // One post can carry several events, so the batches are joined into a flat list.
        finishRequests();
        std::vector<Value> events;
        for (const ServedRequest& post : analytics.requests("/v2.5/42/activities")) {
            const Value batch = parseJson(post.form.at("custom_events")).value();
            const auto& list = batch.array();
            events.insert(events.end(), list.begin(), list.end());
        }
        return events;
    }

    LoopbackServer analytics;
    Ref<CoreScript> play;
};

TEST_F(Tutorial, ItsPagesHoldThePlayBackAndShowTheirOwnSampleNotes) {
    EXPECT_FALSE(findLabel("Prev"));
    // Neither a lane tap nor the pause button may have an effect under the pages. The checks after
    // "Start!" would show it as a mistake or a paused play.
    ScriptedPlayer::tapLane(0);
    tap(CoreScript::PLANE_UI->getChildByName("pause"));
    turnPages(3);
    EXPECT_TRUE(showsText("Hit in Sequence"));
    EXPECT_EQ(sampleNotes(), 2U);
    tap("Prev");
    advance(0.1);
    EXPECT_EQ(sampleNotes(), 1U);
    // Counting pages from 0, the test stood on page 3 with two notes, then on page 2 with one. Two
    // turns now lead to page 4, which has none, and four more to page 8, the last.
    turnPages(2);
    EXPECT_EQ(sampleNotes(), 0U);
    turnPages(4);
    EXPECT_FALSE(play->isGameReady());

    tap("Start!");
    advance(0.5);
    EXPECT_FALSE(shows<TutorialPages>() || play->isPaused());
    EXPECT_EQ(play->statResult()->totalMistake(), 0U);
    EXPECT_EQ(BaseRecord("RECORD_FEED", "Tutorial").value(), Value(1));
}

TEST_F(Tutorial, ItsPagesStartThePlayOnlyOnce) {
    int starts = 0;
    world()->gameScreen()->addEventListener(Script::EVENT_GAME_START, play.get(), [&starts] { ++starts; });
    turnPages(8);
    // The close event is sent by hand while the button can still be tapped, so the play is told to
    // begin twice but may start only once.
    find<TutorialPages>()->dispatchEventWith(Event::CLOSE);
    tap("Start!");
    advance(0.5);
    EXPECT_EQ(starts, 1);
}

TEST_F(Tutorial, OnceItsPagesCloseTheMenusThemeStopsAndOnlyItsSongIsHeard) {
    SoundManager* sounds = SoundManager::currentManager();
    const SoundTrack* music = sounds->getTrack(SoundTrack::BGM_TRACK);
    // The track can remember a sound that no longer plays, so its channel must also exist and not
    // be stopped.
    const auto isPlaying = [music](const Sound* sound) {
        return music->currentSound() == sound && music->currentSoundChannel() &&
               !music->currentSoundChannel()->isStopped();
    };
    const Sound* theme = sounds->getSound(MainSoundManager::BGM_THEME);
    EXPECT_TRUE(isPlaying(theme));
    readToTheEnd();
    advanceFrames();
    EXPECT_FALSE(isPlaying(theme));
    // The song comes after its lead-in, on its own.
    ASSERT_TRUE(advanceUntil([&] { return music->currentSound() != theme && play->songData()->hasPlayedSound(); }));
    EXPECT_EQ(Mixer::current().channelCount(), 1U);
}

TEST_F(Tutorial, ContinuesAreFreeAndUnlimitedAndTheEndEarnsNothing) {
    readToTheEnd();
    // Three continues followed by a refusal show that a continue is not used up. The four alerts
    // match the four mistakes expected in the record.
    for (const char* answer : {"Continue", "Continue", "Continue", "Nope"}) {
        ASSERT_TRUE(advanceUntil(shows<Alert>, 30));
        advanceFrames();
        EXPECT_TRUE(showsText("you can only continue once"));
        tap(answer);
    }
    leaveResult();
    EXPECT_EQ(SaveSlotManager::CURRENT_MANAGER()->getFileRecord(TUTORIAL_SONG.url)->_mistake, 4);
    EXPECT_EQ(PlayerProxy::CURRENT_PROXY()->slot()->getExp()->balance(), 0);
}

TEST_F(Tutorial, ItsSongCanBeWonFlawlessly) {
    readToTheEnd();
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    EXPECT_EQ(play->statResult()->totalPerfect(), play->songData()->numBeats());
    EXPECT_FALSE(CoreScript::HAS_PLAYED);
    const std::vector<Value> events = trackedEvents();
    const auto isCompletion = [](const Value& event) { return event["_eventName"].toText() == "Game Complete"; };
    ASSERT_EQ(std::ranges::count_if(events, isCompletion), 1);
    // Dereferencing the search result is valid because the fatal assertion above has established
    // that there is exactly one match.
    EXPECT_EQ((*std::ranges::find_if(events, isCompletion))["isTutorial"], Value(true));
}

} // namespace
} // namespace cadenzo
