/*
 * Checks how a game mode turns a chosen level into a packed difficulty code with its label, scale
 * and timing, and how that choice reaches modes made later. The settings live in the shared
 * "AllGameMode" record, which the tests also write and read directly to see what a mode finds and
 * leaves there. The same codes, some with their complexity bits removed, then go into rankOf
 * together with a performance, and many rows of that table sit close to a limit.
 */
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/data/game/Rank.h"
#include "support/Driver.h"

namespace cadenzo {
namespace {

using Mode = BaseGameMode;

class Difficulty : public testing::Test {
protected:
    void SetUp() override { support::startEngine(); }

    static Ref<Mode> newMode() { return make<Mode>("", true); }
    static void store(const char* entry, const Value& value) { ObjectRecord("AllGameMode").setProperty(entry, value); }
    static Value stored(const char* entry) { return ObjectRecord("AllGameMode").getProperty(entry); }
};

TEST_F(Difficulty, EachLevelSelectsItsPreset) {
    const struct {
        int level;
        int code;
        const char* label;
        int scale;
        int oneFingerScale;
        double secondsToTheLine;
    } presets[] = {
        {4194304, 4210689, "Easy", 1, 1, 1.0758},    {8388608, 8421506, "Normal", 4, 3, 1.0441},
        {16777216, 16810116, "Hard", 5, 4, 1.0441},  {33554432, 33624456, "Hell", 9, 7, 1.0231},
        {67108864, 67244424, "Madness", 10, 8, 1.0}, {4194304 + 67108864, 4210689, "Easy", 1, 1, 1.0758},
    };
    // The last row sets the Easy and the Madness level together and has to come out exactly like
    // the plain Easy row.
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.label);
        const auto mode = newMode();
        mode->setCodeDifficulty(preset.level);
        mode->setupSpeed();
        EXPECT_EQ(mode->actualDifficulty(), preset.code);
        EXPECT_EQ(mode->difficultyLevel(), preset.label);
        EXPECT_EQ(mode->difficultyScale(), preset.scale);
        EXPECT_NEAR(mode->actualTouchDuration(), preset.secondsToTheLine, 1e-4);
        // The touch time must be the same part of the track time at every speed: 908.8 / 1280 =
        // 0.71. Easy, with 1.0758 seconds to the line, thus has a track time of about 1.515
        // seconds.
        EXPECT_NEAR(1280 * mode->actualTouchDuration() / mode->actualTrackDuration(), 908.8, 1e-9);
        // Switched on last, because the checks above expect the two-finger values. The scale
        // follows without another setupSpeed: Hell falls from 9 to 7, while Easy stays at 1.
        mode->setIsOneFingerMode(1);
        EXPECT_EQ(mode->difficultyScale(), preset.oneFingerScale);
    }
}

TEST_F(Difficulty, AnEditedCustomCodeIsPlayedAsItIsAndScalesZero) {
    const auto mode = newMode();
    mode->setCodeDifficulty(Mode::CODE_DIFFICULTY_CUSTOM);
    mode->setIsOneFingerMode(1);
    // A custom difficulty nobody has edited equals the Normal preset, and one-finger play takes
    // nothing away from it.
    EXPECT_EQ(mode->actualDifficulty(), Mode::DIFFICULTY_NORMAL);

    mode->customDifficulty = Mode::CODE_SPEED_FASTEST | Mode::CODE_ACCURACY_STRICT | Mode::COMPLEXITY_HIGH;
    EXPECT_EQ(mode->difficultyLevel(), "Custom");
    // The static lookups see only the code, which matches no preset, so they answer "Unknown" and
    // 0. The mode itself can still say "Custom" because it also knows which level was chosen.
    EXPECT_EQ(Mode::getDifficultyLevel(mode->actualDifficulty()), "Unknown");
    EXPECT_EQ(Mode::getDifficultyScale(mode->actualDifficulty()), 0);
    EXPECT_TRUE(mode->hasTriple());

    // A code that holds a speed and nothing else is incomplete, and setupSpeed throws instead of
    // going on with it.
    mode->customDifficulty = Mode::CODE_SPEED_FAST;
    EXPECT_THROW(mode->setupSpeed(), Error);
}

TEST_F(Difficulty, SettingsSavedByOneModeServeAll) {
    const auto first = newMode();
    EXPECT_EQ(first->getIntenseSettingStr(), "Intensity: Auto");
    // The default is already in the record, although saveSetting has not been called yet.
    EXPECT_EQ(stored("SaveNumTrack"), Value(4));
    first->setCodeDifficulty(Mode::CODE_DIFFICULTY_HELL);
    first->setIsOneFingerMode(1);
    first->setNumTrack(6);
    first->setIntenseSetting(Mode::INTENSE_FALSE);
    first->saveSetting();
    // With one-finger play on, the stored code lies 384 below the full Hell code. The second mode
    // turns one-finger play off before it is asked and gets the full code back, so the reduced
    // form loses nothing of the choice.
    EXPECT_EQ(stored("SaveDifficulty"), Value(Mode::DIFFICULTY_HELL - 384));

    const auto second = newMode();
    second->setIsOneFingerMode(0);
    EXPECT_EQ(second->difficulty(), Mode::DIFFICULTY_HELL);
    EXPECT_EQ(second->numTrack(), 6U);
    EXPECT_EQ(second->getIntenseSettingStr(), "Intensity: Low");
}

TEST_F(Difficulty, StoredSettingsThatCannotBePlayedTakeTheirDefaults) {
    for (const Value& nonsense : {Value(-16), Value(16), Value("many")}) {
        SCOPED_TRACE(nonsense.toText());
        for (const char* entry : {"SaveIntensity", "SaveNumTrack", "SaveCustomDifficulty", "SAVE_ONE_FINGER_MODE"}) {
            store(entry, nonsense);
        }
        // Each pass must zero this entry again, because the mode made in the pass before has put
        // the Normal code in its place.
        store("SaveDifficulty", 0);
        const auto mode = newMode();
        EXPECT_EQ(mode->difficulty(), Mode::DIFFICULTY_NORMAL);
        EXPECT_EQ(stored("SaveDifficulty"), Value(Mode::DIFFICULTY_NORMAL));
        EXPECT_EQ(mode->customDifficulty, Mode::DIFFICULTY_NORMAL);
        EXPECT_EQ(mode->intenseSetting(), Mode::INTENSE_AUTO);
        EXPECT_EQ(mode->numTrack(), 4U);
        EXPECT_EQ(mode->isOneFingerMode(), 0U);
    }
}

TEST(Rank, FollowsTheHitsTheFreezesAndTheDifficulty) {
    // A preset combined with this mask by & loses its complexity bits, which is how the table
    // expresses one-finger play.
    constexpr int ONE_FINGER = ~Mode::FILTER_COMPLEXITY;
    const struct {
        const char* play;
        int difficulty;
        // Three shares come first and never fall from left to right in a row; the fourth number is
        // the freezes and the last the mistakes. Rows with three numbers leave the counts at zero.
        Performance performance;
        Rank rank;
    } cases[] = {
        {"flawless Madness", Mode::DIFFICULTY_MADNESS, {1, 1, 1}, RANK_SSS},
        {"Hell at three quarters", Mode::DIFFICULTY_HELL, {0.75, 0.75, 1, 0, 0, 9}, RANK_SSS},
        {"Hell with two freezes", Mode::DIFFICULTY_HELL, {0.8, 1, 1, 2, 2, 2}, RANK_SS},
        {"Hell with two freezes, a little short", Mode::DIFFICULTY_HELL, {0.795, 1, 1, 2, 2, 2}, RANK_S},
        {"Hell with one freeze", Mode::DIFFICULTY_HELL, {1, 1, 1, 1, 1, 1}, RANK_SS},
        {"Hell that ended in a freeze", Mode::DIFFICULTY_HELL, {1, 1, 1, 1, 0, 1}, RANK_SS},
        {"Hell with one freeze and 9 mistakes", Mode::DIFFICULTY_HELL, {1, 1, 1, 1, 1, 9}, RANK_SS},
        {"Hell with one freeze and 10 mistakes", Mode::DIFFICULTY_HELL, {1, 1, 1, 1, 1, 10}, RANK_A},
        {"Hell with few Perfects", Mode::DIFFICULTY_HELL, {0.74, 0.9, 1}, RANK_S},
        {"Hell with three freezes", Mode::DIFFICULTY_HELL, {1, 1, 1, 3, 3, 3}, RANK_B},
        {"Madness with ten mistakes", Mode::DIFFICULTY_MADNESS, {1, 1, 1, 0, 0, 10}, RANK_A},
        {"one-finger Madness", Mode::DIFFICULTY_MADNESS & ONE_FINGER, {1, 1, 1}, RANK_S},
        {"flawless Hard", Mode::DIFFICULTY_HARD, {1, 1, 1}, RANK_S},
        {"Hard with two freezes", Mode::DIFFICULTY_HARD, {1, 1, 1, 2, 2, 2}, RANK_S},
        {"Hard with three freezes", Mode::DIFFICULTY_HARD, {1, 1, 1, 3, 3, 3}, RANK_B},
        {"Hard, four fifths good with one freeze", Mode::DIFFICULTY_HARD, {0, 0.8, 1, 1, 1, 1}, RANK_A},
        {"Hard, four fifths good with two freezes", Mode::DIFFICULTY_HARD, {0, 0.8, 1, 2, 2, 2}, RANK_B},
        {"Hard with twenty mistakes", Mode::DIFFICULTY_HARD, {1, 1, 1, 0, 0, 20}, RANK_B},
        {"one-finger Hard", Mode::DIFFICULTY_HARD & ONE_FINGER, {1, 1, 1}, RANK_A},
        {"Normal with 39 mistakes", Mode::DIFFICULTY_NORMAL, {0, 0.75, 1, 0, 0, 39}, RANK_A},
        {"flawless Normal", Mode::DIFFICULTY_NORMAL, {1, 1, 1}, RANK_A},
        {"Normal with a freeze", Mode::DIFFICULTY_NORMAL, {1, 1, 1, 1, 1, 1}, RANK_B},
        {"one-finger Normal", Mode::DIFFICULTY_NORMAL & ONE_FINGER, {1, 1, 1}, RANK_B},
        {"flawless Easy", Mode::DIFFICULTY_EASY, {1, 1, 1}, RANK_B},
        {"flawless edited Custom", Mode::CODE_SPEED_FASTEST | Mode::CODE_ACCURACY_STRICT, {1, 1, 1}, RANK_B},
        {"two thirds hit", Mode::DIFFICULTY_MADNESS, {0.65, 0.65, 0.65}, RANK_C},
        {"half hit", Mode::DIFFICULTY_MADNESS, {0.5, 0.5, 0.5}, RANK_D},
        {"less than half hit", Mode::DIFFICULTY_MADNESS, {0.49, 0.49, 0.49}, RANK_F},
    };
    // In Hell without freezes a first share of 0.75 gives SSS and 0.74 only S. With two freezes
    // 0.8 still gives SS and 0.795 gives S, and with one freeze the tenth mistake turns SS into A.
    for (const auto& [play, difficulty, performance, rank] : cases) {
        EXPECT_EQ(rankOf(performance, difficulty), rank) << play;
    }
}

} // namespace
} // namespace cadenzo
