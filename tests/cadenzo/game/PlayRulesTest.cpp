#include "cadenzo/FrameResource.h"
#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "cadenzo/desk/screens/GameScreen.h"
#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "vantor/display/components/HorizontalBar.h"
#include "vantor/game/planes/InterfacePlane.h"
#include "vantor/sound/SoundManager.h"

#include <fmt/ranges.h>

namespace cadenzo {
namespace {

using namespace support;
using testing::_;
using testing::ElementsAre;
using testing::MatchesRegex;

class Play : public testing::Test {
protected:
    void SetUp() override { startGame(); }

    void start(BaseSongData* song = chartedSong(), BaseGameMode* mode = modeOf()) {
        play = startPlay(song, mode);
        stat = play->statResult();
    }
    /// Perfect, Nice, OK, Miss and Mistake.
    std::vector<unsigned> counts() const {
        return {stat->totalPerfect(), stat->totalNice(), stat->totalOK(), stat->totalMiss(), stat->totalMistake()};
    }
    /// The player is late for these notes, and on time for the others.
    void beLate(std::map<int, double> byNote) {
        player.lateness = [byNote](int note) { return byNote.contains(note) ? byNote.at(note) : 0; };
    }
    /// What the play counts for a tap on the next note `fromLine` seconds from the line: its judgement, a mistake, or
    /// both when the note froze first. A tap that found nothing to hit is followed by one on time.
    std::string countedFor(double fromLine) {
        constexpr const char* KINDS[] = {"Perfect", "Nice", "OK", "Miss", "Mistake"};
        const std::vector<unsigned> before = counts();
        ScriptedPlayer::tapNextNoteAt(fromLine);
        advanceFrames(2);
        const std::vector<unsigned> after = counts();
        std::vector<std::string> counted;
        for (std::size_t kind = 0; kind < after.size(); ++kind) {
            counted.insert(counted.end(), after[kind] - before[kind], KINDS[kind]);
        }
        if (counted == std::vector<std::string>{"Mistake"}) {
            ScriptedPlayer::tapNextNoteAt(0);
            advanceFrames(2);
        }
        return fmt::format("{}", fmt::join(counted, " and "));
    }
    /// The word that rises from the lanes for the latest hit, or empty.
    static std::string shownWord() {
        const FrameResource& art = FrameResource::instance();
        const std::pair<const Texture*, const char*> words[] = {{art.accuracy_texture_text_perfect, "Perfect"},
                                                                {art.accuracy_texture_text_nice, "Nice"},
                                                                {art.accuracy_texture_text_ok, "OK"}};
        std::string shown;
        for (const Image* picture : findAll<Image>(CoreScript::PLANE_EFFECT)) {
            for (const auto& [texture, word] : words) {
                shown += picture->texture() == texture ? word : "";
            }
        }
        return shown;
    }
    /// From the frame in which the next note shows on its lane to the one in which it reaches the line.
    double secondsToTheLineOfTheNextNote() const {
        const auto newNote = [this]() -> const BaseBeatAnchor* {
            for (const BaseGameTrack* lane : play->tracks()) {
                for (const BaseBeatAnchor* note : lane->beats()) {
                    if (note->totalCounter() > 0 && note->pressCounter() == 0 && note->isActivated()) {
                        return note;
                    }
                }
            }
            return nullptr;
        };
        EXPECT_TRUE(advanceUntil([&] { return newNote() != nullptr; }));
        const double shown = manualClock().seconds();
        const BaseBeatAnchor* note = newNote();
        const double line = play->tracks()[note->trackIndex]->touch().y;
        EXPECT_TRUE(advanceUntil([&] { return note->picture()->y() >= line; }));
        return manualClock().seconds() - shown;
    }
    /// The texts over the lanes, in drawing order: level, title, score, the best combo once a combo has ended, and the
    /// combo or a freeze's count-down.
    static std::vector<std::string> hud() { return shownTexts(CoreScript::PLANE_UI); }
    bool playUntilAlert() {
        return player.playUntil([this] { return shows<Alert>() || play->isCompleted(); }) && shows<Alert>();
    }
    static GroupPlayerSlotData* profile() { return PlayerProxy::CURRENT_PROXY()->slot(); }
    /// The seconds of the song that the device's player has played.
    static double heardSeconds() { return Constants::AV_CENTER_ANE()->getPosition(); }

    ScriptedPlayer player;
    Ref<CoreScript> play;
    Ref<GameStat> stat;
    /// The notes of the usual song.
    const unsigned notes = Music().hitTimes().size();
};

TEST_F(Play, AHitIsJudgedByItsDistanceFromTheLineAndAlwaysWorth500) {
    start();
    beLate({{1, -0.05}, {2, 0.05}, {3, -0.1}, {4, -0.2}, {5, 0.3}});
    ASSERT_TRUE(player.playToTheEnd());
    // The last of them is hit in a freeze, which holds it just past its window and costs a mistake.
    EXPECT_THAT(counts(), ElementsAre(notes - 3, 2, 1, 0, 1));
    EXPECT_EQ(stat->totalScore->value(), notes * 500);
    EXPECT_EQ(stat->bestCombo(), notes - 5);
}

TEST_F(Play, EachJudgementReachesItsBorderOnBothSidesOfTheLine) {
    // Every tap lands within half a step of its time, so each lies at least that far from a border. The earliest that
    // counts is about a step inside the window (0.3 s at this level); see the test below. The late edge is 0.1 s, but
    // the step that first finds a note past it still takes a tap, and only the step after that freezes the note.
    const std::pair<double, std::string> taps[] = {
        {-0.305, "Mistake"},         {-0.255, "OK"}, {-0.147, "OK"},     {-0.113, "Nice"}, {-0.089, "Nice"},
        {-0.055, "Perfect"},         {0, "Perfect"}, {0.055, "Perfect"}, {0.089, "Nice"},  {0.105, "Nice"},
        {0.135, "Nice and Mistake"},
    };
    std::vector<double> beatTimes;
    for (std::size_t note = 0; note < std::size(taps); ++note) {
        beatTimes.push_back(2 + 0.8 * static_cast<double>(note));
    }
    start(chartedSong(beatTimes, {.seconds = 14}));
    for (const auto& [fromLine, counted] : taps) {
        EXPECT_EQ(countedFor(fromLine), counted) << fromLine << " s from the line";
        if (counted != "Mistake") {
            EXPECT_EQ(shownWord(), counted.substr(0, counted.find(' '))) << fromLine << " s from the line";
        }
    }
}

TEST_F(Play, APerfectHitLiesWithin72MillisecondsOfTheLineEarlyOrLate) {
    // A tap is judged in the logic step after it, so the distances that one note can be judged at are a step apart.
    // Beats that fall a little later between the steps each time bring a few of them close to each border.
    constexpr double STEP = 0.02;
    constexpr double PERFECT = 0.072;
    constexpr int NOTES_PER_SIDE = 10;
    const struct {
        const char* side;
        /// Whether a note that would be judged this far from the line is tapped now.
        std::function<bool(double)> isDue;
        const char* judged;
    } sides[] = {
        {"early, just outside", [](double d) { return d + STEP >= -PERFECT; }, "Nice"},
        {"early, just inside", [](double d) { return d >= -PERFECT; }, "Perfect"},
        {"late, just inside", [](double d) { return d + STEP > PERFECT; }, "Perfect"},
        {"late, just outside", [](double d) { return d > PERFECT; }, "Nice"},
    };
    std::vector<double> beatTimes;
    for (int note = 0; note < NOTES_PER_SIDE * std::ssize(sides); ++note) {
        beatTimes.push_back(2 + note * 26 / 42.0);
    }
    start(chartedSong(beatTimes, {.seconds = beatTimes.back() + 3}));
    const double line = play->gameMode()->actualTouchDuration();
    const auto nextNote = [this]() -> BaseBeatAnchor* {
        BaseBeatAnchor* oldest = nullptr;
        for (const BaseGameTrack* lane : play->tracks()) {
            for (BaseBeatAnchor* note : lane->beats()) {
                if (note->isActivated() && !note->isComplete() &&
                    (!oldest || note->elapseDuration() > oldest->elapseDuration())) {
                    oldest = note;
                }
            }
        }
        return oldest;
    };
    for (const auto& [side, isDue, judged] : sides) {
        double closest = 1;
        for (int note = 0; note < NOTES_PER_SIDE; ++note) {
            BaseBeatAnchor* next = nullptr;
            ASSERT_TRUE(advanceUntil([&] { return (next = nextNote()) != nullptr; }));
            ASSERT_TRUE(advanceUntil([&] { return isDue(next->elapseDuration() + STEP - line); }));
            const double distance = next->elapseDuration() + STEP - line;
            const std::vector<unsigned> before = counts();
            ScriptedPlayer::tapLane(next->trackIndex);
            advanceFrames(2);
            const bool isPerfect = counts()[0] == before[0] + 1;
            const bool isNice = counts()[1] == before[1] + 1;
            EXPECT_TRUE(judged == std::string_view("Perfect") ? isPerfect : isNice)
                << side << ": " << distance << " s from the line";
            closest = std::min(closest, std::abs(std::abs(distance) - PERFECT));
        }
        // The fixture itself: some tap came closer to the border than any change that would move it.
        EXPECT_LT(closest, 0.003) << side;
    }
}

TEST_F(Play, TheSpeedAndTheEarliestHitFollowTheLevelOrACustomCode) {
    const auto custom = modeOf(BaseGameMode::CODE_DIFFICULTY_CUSTOM);
    custom->customDifficulty = BaseGameMode::CODE_SPEED_FASTEST | BaseGameMode::CODE_ACCURACY_FORGIVING;
    const struct {
        const char* level;
        Ref<BaseGameMode> mode;
        /// How long a note takes from the top of its lane to the line, and how early its window opens.
        double travel;
        double window;
    } levels[] = {
        {"Easy", modeOf(BaseGameMode::CODE_DIFFICULTY_EASY), 1.0758, 0.36},
        {"Normal", modeOf(BaseGameMode::CODE_DIFFICULTY_NORMAL), 1.0441, 0.3},
        {"Hard", modeOf(BaseGameMode::CODE_DIFFICULTY_HARD), 1.0441, 0.228},
        {"Hell", modeOf(BaseGameMode::CODE_DIFFICULTY_HELL), 1.0231, 0.192},
        {"Madness", modeOf(BaseGameMode::CODE_DIFFICULTY_MADNESS), 1, 0.192},
        {"Custom", custom, 1, 0.36},
    };
    for (const auto& [level, mode, travel, window] : levels) {
        SCOPED_TRACE(level);
        start(chartedSong({2, 3, 4}, {.seconds = 7}), mode);
        // Seen from the frame in which it shows to the one in which it reaches the line, to within a step.
        EXPECT_NEAR(secondsToTheLineOfTheNextNote(), travel, 0.03);
        countedFor(0);
        // The window opens in the step nearest its edge, and the note can be hit from the step after that: the
        // earliest tap that counts lies between half a step and a step and a half inside it.
        EXPECT_EQ(countedFor(-window - 0.005), "Mistake");
        EXPECT_EQ(countedFor(-window + 0.045), "OK");
        play->exitGame();
        advance(2);
    }
}

TEST_F(Play, TheRandomOptionSendsTheNotesDownOtherLanes) {
    const auto custom = [](std::int32_t code) {
        const auto mode = modeOf(BaseGameMode::CODE_DIFFICULTY_CUSTOM);
        mode->customDifficulty = code;
        return mode;
    };
    const auto song = chartedSong({.seconds = 14});
    const auto lanesOf = [&](BaseGameMode* mode) {
        start(song, mode);
        player = ScriptedPlayer();
        EXPECT_TRUE(player.playToTheEnd());
        leaveResult();
        return player.lanes();
    };
    const std::vector<int> plain = lanesOf(modeOf());
    ASSERT_GT(plain.size(), 16U);
    const struct {
        const char* level;
        Ref<BaseGameMode> mode;
        bool isRandom;
    } levels[] = {
        {"Hell", modeOf(BaseGameMode::CODE_DIFFICULTY_HELL), true},
        {"Hell without random lanes", custom(BaseGameMode::DIFFICULTY_HELL & ~BaseGameMode::CODE_RANDOMIZE_TRACK),
         false},
        {"Normal with random lanes", custom(BaseGameMode::DIFFICULTY_NORMAL | BaseGameMode::CODE_RANDOMIZE_TRACK),
         true},
    };
    for (const auto& [level, mode, isRandom] : levels) {
        const std::vector<int> lanes = lanesOf(mode);
        EXPECT_EQ(lanes != plain, isRandom) << level;
    }
}

TEST_F(Play, InOneFingerModeAPresetIsPlayedAndRankedWithoutItsComplexity) {
    using Mode = BaseGameMode;
    constexpr std::int32_t EDITED = Mode::CODE_SPEED_FASTEST | Mode::CODE_ACCURACY_STRICT | Mode::COMPLEXITY_HIGH;
    const struct {
        const char* level;
        std::int32_t code;
        unsigned isOneFinger;
        /// The code that the song's record keeps, and the rank of a flawless play.
        std::int32_t played;
        Rank rank;
    } plays[] = {
        {"Hell", Mode::CODE_DIFFICULTY_HELL, 0, Mode::DIFFICULTY_HELL, RANK_SSS},
        {"one-finger Hell", Mode::CODE_DIFFICULTY_HELL, 1, Mode::DIFFICULTY_HELL - Mode::COMPLEXITY_HIGH, RANK_S},
        {"one-finger Custom", Mode::CODE_DIFFICULTY_CUSTOM, 1, EDITED, RANK_B},
    };
    for (const auto& [level, code, isOneFinger, played, rank] : plays) {
        SCOPED_TRACE(level);
        const auto mode = modeOf(code);
        mode->customDifficulty = EDITED;
        mode->setIsOneFingerMode(isOneFinger);
        const auto song = chartedSong();
        start(song, mode);
        player = ScriptedPlayer();
        ASSERT_TRUE(player.playToTheEnd());
        ASSERT_EQ(stat->totalPerfect(), notes);
        const SongSlotData* record = SaveSlotManager::CURRENT_MANAGER()->getFileRecord(song->url());
        EXPECT_EQ(record->_modeDifficulties, played);
        EXPECT_EQ(record->_rank, rank);
        leaveResult();
    }
}

TEST_F(Play, ANoteLetPassTurnsToItsSpentPictureWhileStillOnTheLane) {
    // Plain pictures, one for each slot, so that the one a note shows tells its slot.
    BeatTextures pictures;
    for (std::uint32_t slot = 0; slot <= BaseBeatAnchor::TEXTURE_BEAT_LONG_3; ++slot) {
        pictures.push_back(Texture::fromColor(40, 40, 0xFF000000 + slot));
    }
    const auto mode = make<BaseGameMode>("", true, 0, pictures, pictures);
    // Where late notes are only missed, rather than freezing the play.
    mode->isNewMode = false;
    start(chartedSong({9}, {}), mode);
    const BaseBeatAnchor* note = nullptr;
    ASSERT_TRUE(advanceUntil(
        [&] {
            for (const BaseGameTrack* lane : play->tracks()) {
                note = lane->beats().empty() ? note : lane->beats().front();
            }
            return note != nullptr;
        },
        20));
    const Image3D* picture = note->picture();
    const double line = play->tracks()[note->trackIndex]->touch().y;
    ASSERT_TRUE(advanceUntil([&] { return picture->y() >= line; }));
    const Texture* live = pictures[BaseBeatAnchor::TEXTURE_BEAT_SINGLE];
    EXPECT_EQ(picture->texture(), live);

    ASSERT_TRUE(advanceUntil([&] { return picture->texture() != live || !isShown(picture); }));
    EXPECT_TRUE(isShown(picture));
    EXPECT_GT(picture->y(), line);
    EXPECT_EQ(picture->texture(), pictures[BaseBeatAnchor::TEXTURE_BEAT_EXPIRE].get());
}

TEST_F(Play, APressWithNothingToHitIsOneMistakeHoweverLongItIsHeld) {
    start();
    keyDown('D');
    advance(0.5);
    keyUp('D');
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 0, 1));
}

TEST_F(Play, APressWithNothingToHitIsAMistakeAlsoOnALaneThatHasHadHits) {
    start(chartedSong({2, 3, 4, 5, 6, 7}, {}));
    for (int note = 0; note < 6; ++note) {
        const int lane = ScriptedPlayer::tapNextNoteAt(0)->trackIndex;
        advance(0.3);
        ScriptedPlayer::tapLane(lane);
        advanceFrames(2);
    }
    EXPECT_THAT(counts(), ElementsAre(6, 0, 0, 0, 6));
}

TEST_F(Play, TheBestComboIsTheLongestOfThePlayWhereverTheGameShowsOrKeepsIt) {
    const auto song = chartedSong({2, 3, 4, 5, 6, 7, 8, 9}, {});
    start(song);
    // Combos of 5, 2 and 1, each of the first two ended by a press with nothing to hit.
    for (const int combo : {5, 2, 1}) {
        for (int hit = 0; hit < combo; ++hit) {
            ScriptedPlayer::tapNextNoteAt(0);
            advanceFrames(2);
        }
        if (combo != 1) {
            advance(0.3);
            pressKey('D');
        }
    }
    advanceFrames(2);
    EXPECT_THAT(hud(), ElementsAre("Normal", _, _, "5", "1"));
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
    advance(3);
    EXPECT_EQ(stat->bestCombo(), 5U);
    EXPECT_EQ(resultFact("Best Combo"), "5");
    EXPECT_EQ(SaveSlotManager::CURRENT_MANAGER()->getFileRecord(song->url())->_bestCombo, 5U);
}

TEST_F(Play, OKHitsAreSuccessesForTheProgressTheCheckpointAndTheCompletion) {
    start();
    player.lateness = [](int) { return -0.2; };
    ASSERT_TRUE(player.playToTheEnd());
    EXPECT_THAT(counts(), ElementsAre(0, 0, notes, 0, 0));
    const HorizontalBar* progress = find<HorizontalBar>(CoreScript::PLANE_UI);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->value(), progress->maximum());
    // A checkpoint that found too few hits would hold the completion at its mark, halfway.
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
    advance(5);
    EXPECT_TRUE(showsText("100%\nCompletion"));
}

TEST_F(Play, AFreezeShowsItsCountDownInPlaceOfTheComboUntilItEnds) {
    start();
    beLate({{2, 0.5}});
    ASSERT_TRUE(player.playUntil([this] { return play->isFreezed(); }));
    EXPECT_THAT(hud(), ElementsAre("Normal", _, _, "01:00"));
    player.playFor(0.2);
    EXPECT_THAT(hud(), ElementsAre("Normal", _, _, "2", MatchesRegex("00:[0-9]+")));
    ASSERT_TRUE(player.playUntil([this] { return !play->isFreezed(); }));
    advanceFrames();
    EXPECT_THAT(hud(), ElementsAre("Normal", _, _, "2", "1"));
}

TEST_F(Play, NotesMustBeHitInTheirOrder) {
    start(chartedSong({2, 2.1}, {}));
    player.lateness = [](int) { return NaN; };
    ASSERT_TRUE(
        player.playUntil([&] { return player.sightings().size() == 2 && player.sightings()[1].elapsed > 0.85; }));
    ASSERT_NE(player.lanes()[0], player.lanes()[1]);
    for (const int note : {1, 0, 1}) {
        ScriptedPlayer::tapLane(player.lanes()[note]);
        advanceFrames(3);
    }
    EXPECT_EQ(stat->currentSuccessInteraction(), 2U);
    EXPECT_EQ(stat->totalMistake(), 1U);
}

TEST_F(Play, KeysAndFingersReachTheirLanesAndTheShortestTapCounts) {
    const std::string keys[] = {"F J", "DFJK", "DF JK", "SDFJKL"};
    Runtime::current().setFrameRate(240);
    for (const std::string& row : keys) {
        start(chartedSong({8}, {}), modeOf(BaseGameMode::CODE_DIFFICULTY_EASY, row.size()));
        for (std::size_t lane = 0; lane < row.size(); ++lane) {
            const BaseGameTrack* track = play->tracks()[lane];
            const auto isJolted = [track] { return track->trackX() != track->from().x; };
            pressKey(row[lane]);
            EXPECT_TRUE(advanceUntil(isJolted, 0.05)) << row << " " << lane;
            advance(0.2);
            tap(Point{track->from().x / 2, 560});
            EXPECT_TRUE(advanceUntil(isJolted, 0.05)) << row << " " << lane;
        }
        EXPECT_EQ(stat->totalMistake(), 2 * row.size());
        play->exitGame();
        advance(2);
    }
}

TEST_F(Play, FreezesShareOneSecond) {
    start();
    beLate({{1, 0.7}, {3, 0.7}});
    ASSERT_TRUE(playUntilAlert());
    EXPECT_EQ(stat->currentSuccessInteraction(), 3U);
}

TEST_F(Play, OnlyAComboAbove20RefillsTheSecond) {
    start(chartedSong({.seconds = 30}));
    // A note that is hit in a freeze starts the next combo.
    beLate({{0, 0.7}, {21, 0.7}, {41, 0.7}});
    ASSERT_TRUE(playUntilAlert());
    EXPECT_EQ(stat->currentSuccessInteraction(), 41U);
}

TEST_F(Play, AFreezeThatIsHitAtOnceIsForgiven) {
    start();
    Runtime::current().setFrameRate(144);
    beLate({{1, NaN}, {5, 0.3}});
    ASSERT_TRUE(player.playUntil([this] { return play->isFreezed(); }));
    ScriptedPlayer::tapLane(player.lanes()[1]);
    player.playFor(0.1);
    EXPECT_EQ(play->numFreeze(), 0U);
    EXPECT_EQ(play->numFreezeByMistake(), 0U);
    ASSERT_TRUE(player.playToTheEnd());
    EXPECT_EQ(play->numFreeze(), 1U);
    EXPECT_EQ(play->numFreezeByMistake(), 1U);
}

TEST_F(Play, AFrozenNoteCostsOneMistakeHoweverSlowTheFrame) {
    start();
    Runtime::current().setFrameRate(5);
    player.lateness = [](int) { return NaN; };
    ASSERT_TRUE(playUntilAlert());
    EXPECT_EQ(stat->totalMistake(), 1U);
    // The rank reads it: the steps that a slow frame runs after the first find the play frozen already.
    EXPECT_EQ(play->numFreeze(), 1U);
}

TEST_F(Play, AfterAContinueTheNextNotesAreHitAsUsual) {
    // Many notes on the lanes: the pool is slow to hand the frozen one out again.
    const Music busy{.hitsPerSecond = 6};
    start(chartedSong(busy));
    PlayerProxy::CURRENT_PROXY()->addCoin(10);
    beLate({{8, NaN}});
    ASSERT_TRUE(playUntilAlert());
    const auto waiting = static_cast<unsigned>(player.sightings().size());
    tap("Continue\n10 Energy");

    ASSERT_TRUE(player.playToTheEnd());
    EXPECT_THAT(counts(), ElementsAre(busy.hitTimes().size() - waiting, 0, 0, waiting, 1));
    EXPECT_EQ(profile()->getCoin()->balance(), 0);
}

TEST_F(Play, AContinueCountsItsFreezeAsOneByMistakeAndCapsTheRank) {
    const struct {
        const char* level;
        std::int32_t code;
        Rank rank;
    } levels[] = {
        {"Normal", BaseGameMode::CODE_DIFFICULTY_NORMAL, RANK_B},
        {"Hell", BaseGameMode::CODE_DIFFICULTY_HELL, RANK_SS},
    };
    for (const auto& [level, code, rank] : levels) {
        SCOPED_TRACE(level);
        const auto song = chartedSong({.seconds = 24});
        start(song, modeOf(code));
        PlayerProxy::CURRENT_PROXY()->addCoin(CoreScript::CONT_COIN_SPEND);
        player = ScriptedPlayer();
        beLate({{8, NaN}});
        ASSERT_TRUE(playUntilAlert());
        tap("Continue\n10 Energy");
        ASSERT_TRUE(player.playToTheEnd());
        EXPECT_EQ(play->numFreeze(), 1U);
        EXPECT_EQ(play->numFreezeByMistake(), 1U);
        // The notes that the continue took off the lanes were missed, and all the others Perfect: without the continue
        // that would be A at Normal and SSS at Hell.
        EXPECT_EQ(stat->totalPerfect() + stat->totalMiss(), stat->totalMaxInteraction());
        EXPECT_GE(stat->totalPerfect(), 0.9 * stat->totalMaxInteraction());
        EXPECT_EQ(SaveSlotManager::CURRENT_MANAGER()->getFileRecord(song->url())->_rank, rank);
        leaveResult();
    }
}

TEST_F(Play, WhileTheContinueQuestionIsUpNothingUnfreezesThePlay) {
    start();
    beLate({{2, NaN}});
    ASSERT_TRUE(playUntilAlert());
    const std::vector<unsigned> before = counts();
    ScriptedPlayer::tapLane(player.lanes()[2]);
    Runtime::current().setActive(false);
    Runtime::current().setActive(true);
    const double heard = heardSeconds();
    advance(1);
    EXPECT_TRUE(play->isFreezed());
    EXPECT_EQ(heardSeconds(), heard);
    EXPECT_TRUE(shows<Alert>());
    EXPECT_EQ(counts(), before);
}

TEST_F(Play, APauseInAFreezeLeavesTheSongSilentUntilTheFreezeEnds) {
    const struct {
        const char* way;
        std::function<void()> pauseAndComeBack;
    } ways[] = {
        {"the pause menu",
         [] {
             tap(CoreScript::PLANE_UI->getChildByName("pause"));
             tap("Continue");
         }},
        {"the background",
         [] {
             Runtime::current().setActive(false);
             advance(0.5);
             Runtime::current().setActive(true);
         }},
    };
    for (const auto& [way, pauseAndComeBack] : ways) {
        SCOPED_TRACE(way);
        start();
        player = ScriptedPlayer();
        beLate({{4, 0.6}});
        ASSERT_TRUE(player.playUntil([this] { return play->isFreezed(); }));
        pauseAndComeBack();
        ASSERT_FALSE(play->isPaused());
        const double heard = heardSeconds();
        advanceFrames(6);
        EXPECT_TRUE(play->isFreezed());
        EXPECT_EQ(heardSeconds(), heard);
        // The notes that follow come as their beats are heard, and so each is hit on time.
        ASSERT_TRUE(player.playToTheEnd());
        EXPECT_EQ(stat->totalPerfect(), notes - 1);
        EXPECT_EQ(stat->totalMiss(), 0U);
        leaveResult();
    }
}

TEST_F(Play, TheRankCountsAFreezeThatIsStillOpenWhenTheMusicEnds) {
    // All but the last note are hit Perfect at Madness; the last one freezes the play, and the music's end wins it.
    std::vector<double> beatTimes = Music{.seconds = 10}.hitTimes();
    beatTimes.push_back(8.95);
    const auto song = chartedSong(beatTimes, {.seconds = 9.95});
    start(song, modeOf(BaseGameMode::CODE_DIFFICULTY_MADNESS));
    beLate({{static_cast<int>(beatTimes.size()) - 1, NaN}});
    ASSERT_TRUE(player.playUntil([this] { return play->isFreezed(); }));
    ASSERT_TRUE(player.playToTheEnd());
    advance(4);
    ASSERT_TRUE(shows<CompletionResponseBox>());
    EXPECT_EQ(SaveSlotManager::CURRENT_MANAGER()->getFileRecord(song->url())->_rank, RANK_SS);
}

TEST_F(Play, OnceTheMusicsEndHasWonItNothingFreezesOrCounts) {
    // The last two notes reach the line well after the music's last second has begun.
    start(chartedSong({2, 3, 5.8, 5.9}, {.seconds = 5.95}));
    beLate({{2, NaN}, {3, NaN}});
    ASSERT_TRUE(player.playToTheEnd());
    ASSERT_TRUE(play->hasBeatOnTrack());
    player.onFrame = [this] {
        EXPECT_FALSE(play->isFreezed());
        ScriptedPlayer::tapLane(player.lanes()[3]);
    };
    player.playFor(4);
    EXPECT_THAT(counts(), ElementsAre(2, 0, 0, 0, 0));
    EXPECT_EQ(stat->totalScore->value(), 1000);
    EXPECT_FALSE(shows<Alert>());
    EXPECT_TRUE(shows<CompletionResponseBox>());
}

TEST_F(Play, AWonPlayOpensNoPauseMenuBeforeItsResult) {
    start();
    ASSERT_TRUE(player.playToTheEnd());
    tap(CoreScript::PLANE_UI->getChildByName("pause"));
    advance(4);
    EXPECT_FALSE(showsText("Game Paused"));
    EXPECT_TRUE(shows<CompletionResponseBox>());
}

TEST_F(Play, AWinDuringAFreezeSellsNoContinue) {
    start(chartedSong({2, 4.95}, {.seconds = 5.95}));
    beLate({{1, NaN}});
    ASSERT_TRUE(player.playUntil([this] { return play->isFreezed(); }));
    advance(4);
    EXPECT_FALSE(shows<Alert>());
    EXPECT_TRUE(shows<CompletionResponseBox>());
}

TEST_F(Play, ARecordThatCannotBeWrittenIsReportedOnceAndTheResultStillShows) {
    start();
    std::filesystem::remove(documentPath("GameRecord.xml"));
    std::filesystem::create_directories(documentPath("GameRecord.xml") / "in the way");
    ASSERT_TRUE(player.playToTheEnd());
    advance(4);
    EXPECT_EQ(findAll<Alert>().size(), 1U);
    EXPECT_TRUE(showsText("Cannot save personal records."));
    EXPECT_TRUE(shows<CompletionResponseBox>());
    EXPECT_EQ(profile()->getExp()->balance(), 35);
}

TEST_F(Play, BackFromTheAnalysisScreenCostsNothingAndLetsTheScreenSleep) {
    PlayerProxy::CURRENT_PROXY()->addCoin(25);
    const auto song = chartedSong();
    loadPlay(song, modeOf());
    EXPECT_TRUE(Device::current().keepsScreenAwake());
    tap("Back");
    EXPECT_TRUE(advanceUntil([] { return !currentPlay(); }));
    EXPECT_FALSE(Device::current().keepsScreenAwake());
    EXPECT_EQ(profile()->getCoin()->balance(), 25);
    EXPECT_EQ(SaveSlotManager::CURRENT_MANAGER()->getFileRecord(song->url())->_rank, RANK_UNKNOWN);
}

TEST_F(Play, TheAnalysisNamesTheSongAndItsLevelAndOffersReadyOnceItIsDone) {
    const SoundTrack* music = SoundManager::currentManager()->getTrack(SoundTrack::BGM_TRACK);
    const auto playsMusic = [music] {
        return music->currentSoundChannel() && !music->currentSoundChannel()->isStopped();
    };
    const auto song = librarySong("new.wav", {.title = "Tide"});
    const auto mode = modeOf(BaseGameMode::CODE_DIFFICULTY_HARD);
    world()->showPlay(make<CoreScript>(world()->gameScreen(), song.get(), mode.get()), true);
    ASSERT_TRUE(advanceUntil([] { return showsText("Analyse a song"); }));
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Song:", "Tide", "Difficulty: Hard"}));
    EXPECT_FALSE(findLabel("Ready!"));
    // A long analysis has music of its own, which ends with it.
    bool hadMusic = false;
    ASSERT_TRUE(waitUntil([&] {
        advanceFrames();
        hadMusic = hadMusic || playsMusic();
        return findLabel("Ready!") != nullptr;
    }));
    EXPECT_TRUE(findLabel("Back"));
    EXPECT_TRUE(hadMusic);
    EXPECT_FALSE(playsMusic());
}

TEST_F(Play, ReadyWithoutEnergyLeadsBackToTheMenu) {
    loadPlay(chartedSong(), modeOf());
    tap("Ready!");
    EXPECT_TRUE(showsText("Remaining energy is not enough."));
    tap("Back To Menu");
    EXPECT_TRUE(advanceUntil([] { return !currentPlay(); }));
}

TEST_F(Play, ComingBackFromTheBackgroundResumesUnlessThePauseMenuIsOpen) {
    start();
    Runtime::current().setActive(false);
    EXPECT_TRUE(play->isPaused());
    Runtime::current().setActive(true);
    EXPECT_FALSE(play->isPaused());

    tap(CoreScript::PLANE_UI->getChildByName("pause"));
    Runtime::current().setActive(false);
    Runtime::current().setActive(true);
    advance(20);
    EXPECT_TRUE(play->isPaused());
    tap("Continue");
    ASSERT_TRUE(player.playToTheEnd());
    EXPECT_EQ(stat->totalPerfect(), notes);
}

TEST_F(Play, AFailureIsDescribedForAnalytics) {
    start(chartedSong({2, 3, 4, 5}, {}), modeOf(BaseGameMode::CODE_DIFFICULTY_EASY, 3));
    beLate({{3, NaN}});
    ASSERT_TRUE(playUntilAlert());
    const Value::Map expected = {
        {"hasFailOnce", true},    {"progress", 75},      {"isTutorial", false}, {"songTitle", play->songTitle()},
        {"songDuration", "0:12"}, {"numBeats", 4},       {"numTracks", 3},      {"speed", 16384},
        {"difficulty", 4210689},  {"intenseSetting", 2}, {"isIntense", true},
    };
    EXPECT_EQ(play->getTrackInfo("Game Fail", {}), expected);
}

TEST_F(Play, LeavesNothingBehind) {
    const auto song = chartedSong({2, 2.2, 2.4, 3}, {});
    const auto mode = modeOf();
    Weak<CoreScript> first = startPlay(song, mode);
    const Weak<BaseGameTrack> lane = first->tracks()[0];
    const Weak<BaseSongData> clone = first->songData();
    ASSERT_TRUE(player.playToTheEnd());
    leaveResult();
    EXPECT_FALSE(first || lane || clone);
}

/// The kinds of note that no song spawns, put on the first lane by hand.
class RareNote : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        start(chartedSong({9}, {}), modeOf<NotesGameMode>());
        note = play->gameMode()->createBeatAnchor({}, false);
    }
    void launchAndWaitFor(double elapsed) {
        play->addAnchorToTrack({}, note, 0, 0);
        ASSERT_TRUE(advanceUntil([&] { return note->elapseDuration() >= elapsed; }));
    }

    Ref<BaseBeatAnchor> note;
};

TEST_F(RareNote, ATripleStaysAtTheLineForItsThreeTaps) {
    const FrameResource& art = FrameResource::instance();
    note->setTappingBeat(3, 100, 1, 1, 1, 0.2, 0.1, 100);
    launchAndWaitFor(1);
    const double line = note->picture()->y();
    EXPECT_EQ(note->picture()->texture(), art.notes_texture_beats_b3.get());
    for (Texture* remaining :
         {art.notes_texture_remain_b3_2, art.notes_texture_remain_b3_1, art.notes_texture_remain_b3_0}) {
        ScriptedPlayer::tapLane(0);
        advance(0.2);
        EXPECT_EQ(note->picture()->texture(), remaining);
        EXPECT_EQ(note->picture()->y(), line);
    }
    advance(2);
    EXPECT_THAT(counts(), ElementsAre(3, 0, 0, 0, 0));
    EXPECT_FALSE(play->hasBeatOnTrack());
}

TEST_F(RareNote, AnUnlimitedNoteAsksForThreeTapsAndLetsTheRestGoUncounted) {
    // Where late notes are only missed, rather than freezing the play.
    play->gameMode()->isNewMode = false;
    // Five hits on offer each time: two of them taken, then three.
    for (const int taps : {2, 3}) {
        const Ref<BaseBeatAnchor> each = taps == 2 ? note : play->gameMode()->createBeatAnchor({}, false);
        each->setTappingBeat(5, 100, 1, 1, 1, 0.2, 0.1, 100);
        play->addAnchorToTrack({}, each, 0, 0);
        ASSERT_TRUE(advanceUntil([&] { return each->elapseDuration() >= 1; }));
        for (int tap = 0; tap < taps; ++tap) {
            ScriptedPlayer::tapLane(0);
            advance(0.15);
        }
        ASSERT_TRUE(advanceUntil([this] { return !play->hasBeatOnTrack(); }));
    }
    EXPECT_THAT(counts(), ElementsAre(5, 0, 0, 3, 0));
    EXPECT_EQ(stat->totalUnlimitedMiss(), 2U);
}

TEST_F(RareNote, ALongNoteScoresWhileItIsHeld) {
    note->setDisplay(true, false, false, false);
    note->setLongBeat(300, 0.5, 0, 1.5, 0.2, 0.1, 1300);
    launchAndWaitFor(0.48);
    keyDown('D');
    advance(0.3);
    EXPECT_NEAR(note->longBeatProgression(), 0.46, 0.08);
    advance(0.5);
    keyUp('D');
    EXPECT_THAT(counts(), ElementsAre(1, 0, 12, 0, 0));
    EXPECT_EQ(stat->totalScore->value(), 1300);
    EXPECT_THROW(note->setTappingBeat(1, 1, 1, 1, 1, 1, 1, 0), Error);
}

} // namespace
} // namespace cadenzo
