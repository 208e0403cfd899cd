/*
 * Plays a charted song at several frame rates and checks that the notes' pictures reach the line
 * in step with the sound that leaves the speaker. SetUp builds the song, starts the play and hooks
 * measure into the player's frames, and measure keeps one error per note in errors. The tests
 * differ in what they do to the play, such as pausing it or hitting late, and then expectInTime
 * plays on to the end and judges the errors. The recording has to be on before a frame is
 * measured, because secondsHeard reads the time from it.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "support/SimulatedAudio.h"
#include "vantor/data/settings/SettingManager.h"

#include <numeric>

namespace cadenzo {
namespace {

using namespace support;

constexpr double STEP = 0.02;
/// A note is to reach the line this long before its beat is heard.
constexpr double LEAD = 0.015;

/// Compares the eye with the ear. The song is one slow ramp, so a sample that leaves the speaker tells where in the
/// song it lies, whatever the game's own clocks say.
class Timing : public testing::TestWithParam<int> {
protected:
    static constexpr double SECONDS = 60;

    void SetUp() override {
        startGame();
        // Full music volume keeps the ramp at its own height, since secondsHeard takes a sample's
        // level for the time. Silent effects keep other sounds from adding to it.
        SettingManager::CurrentManager()->recordBGMVolume()->setValue(100);
        SettingManager::CurrentManager()->recordSFXVolume()->setValue(0);
        std::vector<double> beatTimes;
        // From 0.1 s in steps of 13/42 s this gives 184 beats, enough for the more than 170 errors
        // that expectInTime asks for.
        for (double time = 0.1; time < SECONDS - 3; time += 13 / 42.0) {
            beatTimes.push_back(time);
        }
        const auto song =
            chartedSong(beatTimes, {.seconds = SECONDS, .wave = [](double time) { return time / SECONDS; }});
        Runtime::current().setFrameRate(GetParam());
        play = startPlay(song, modeOf(BaseGameMode::CODE_DIFFICULTY_HARD));
        SimulatedOutput::current().startRecording();
        player.onFrame = [this] { measure(); };
    }

    /// 0 while nothing plays.
    static double secondsHeard() {
        const SimulatedOutput& speaker = SimulatedOutput::current();
        // The recording holds left and right in turn, so frame n starts at sample 2n. A level of
        // 0.25 there means second 15 of the song. A negative count is raised to 0 first, as it
        // could not be cast to size_t.
        const auto frame = static_cast<std::size_t>(std::max(0.0, speaker.recordedFramesHeard()));
        return 2 * frame < speaker.recording().size() ? speaker.recording()[2 * frame] * SECONDS : 0;
    }

    /// Notes down each note's error as it comes up to the line, from where its picture is drawn.
    void measure() {
        const double heard = secondsHeard();
        const double line = play->tracks()[0]->touch().y;
        const double speed = line / play->gameMode()->actualTouchDuration();
        for (const ScriptedPlayer::Sighting& seen : player.sightings()) {
            const double secondsToLine = (line - seen.note->picture()->y()) / speed;
            if (heard > 0 && secondsToLine > 0 && !play->isFreezed() && !play->isPaused()) {
                const double secondsToBeat = play->songData()->beats()[seen.number].startTimeIndex() / 42.0 - heard;
                // A note 0.485 s from the line whose beat is heard in 0.5 s gives 0.485 + 0.015 -
                // 0.5 = 0. Later frames overwrite the entry, so the last look before the line is
                // the one that stays.
                errors[seen.number] = secondsToLine + LEAD - secondsToBeat;
            }
        }
    }

    void expectInTime() {
        ASSERT_TRUE(player.playToTheEnd());
        // Guards the checks below: notes that were never measured would otherwise go unnoticed,
        // and the means over 30 entries need at least that many.
        ASSERT_GT(errors.size(), 170U);
        std::vector<double> inOrder;
        for (const auto& [note, error] : errors) {
            EXPECT_LE(std::abs(error), 2 * STEP) << "note " << note << " is off by " << error;
            inOrder.push_back(error);
        }
        constexpr int SOME = 30;
        const double first = std::accumulate(inOrder.begin(), inOrder.begin() + SOME, 0.0) / SOME;
        const double last = std::accumulate(inOrder.end() - SOME, inOrder.end(), 0.0) / SOME;
        EXPECT_NEAR(last, first, STEP / 2) << "the notes drift";
        EXPECT_NEAR(last, 0, STEP / 2);
        const auto [earliest, latest] = std::ranges::minmax(inOrder);
        RecordProperty("errors",
                       fmt::format("{:.4f} to {:.4f}, first {:.4f}, last {:.4f}", earliest, latest, first, last));
    }

    void pauseFor(double seconds) {
        Runtime::current().setActive(false);
        advance(seconds);
        Runtime::current().setActive(true);
    }

    Ref<CoreScript> play;
    ScriptedPlayer player;
    /// By note: the seconds by which it reaches the line too late.
    std::map<int, double> errors;
};

TEST_P(Timing, HoldsFromTheFirstNoteToTheLast) {
    expectInTime();
    EXPECT_TRUE(errors.contains(0));
}

TEST_P(Timing, HoldsThroughPausesEvenInTheLeadIn) {
    for (int pause = 0; pause < 40; ++pause) {
        player.playFor(0.37);
        pauseFor(0.211);
    }
    expectInTime();
}

TEST_P(Timing, HoldsThroughFreezesAndAContinue) {
    PlayerProxy::CURRENT_PROXY()->addCoin(10);
    const std::map<int, double> late = {{3, 0.2}, {4, 0.17}, {5, 0.23}, {6, 0.18}, {40, NaN}, {70, 0.6}, {100, 0.4}};
    player.lateness = [&late](int note) { return late.contains(note) ? late.at(note) : 0; };
    ASSERT_TRUE(player.playUntil([] { return shows<Alert>(); }));
    pauseFor(1);
    tap("Continue\n10 Energy");
    expectInTime();
    // The seven entries of late have to account for all the mistakes. More would mean that a
    // freeze or the continue had spoiled another note.
    EXPECT_EQ(play->statResult()->totalMistake(), late.size());
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Timing, testing::Values(30, 58, 144), testing::PrintToStringParamName());

} // namespace
} // namespace cadenzo
