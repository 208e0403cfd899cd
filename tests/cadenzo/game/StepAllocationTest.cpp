#include "platform/display/Engine.h"
#include "support/Allocations.h"
#include "support/Game.h"
#include "support/Plays.h"

namespace cadenzo {
namespace {

using namespace support;

TEST(StepAllocation, HitsAllocateNothingOnceThePoolsAreWarm) {
    constexpr unsigned WARM_UP_HITS = 60;
    constexpr unsigned MEASURED_HITS = 15;
    startGame();
    CoreScript* play = startPlay(chartedSong({.seconds = 50}), modeOf());
    ScriptedPlayer player;
    const auto playUntilHit = [&](unsigned count) {
        return player.playUntil([&] { return play->statResult()->totalCombo->value() >= count; }, 60);
    };
    ASSERT_TRUE(playUntilHit(WARM_UP_HITS));

    // Off the clock, the steps can be counted apart from the input, the drawing and the notes that a frame brings in.
    mainJuggler()->remove(play);
    std::size_t allocations = 0;
    player.onFrame = [&] {
        allocations += allocationsIn([&] { play->Script::update(); });
        play->update();
    };
    ASSERT_TRUE(playUntilHit(WARM_UP_HITS + MEASURED_HITS));
    EXPECT_EQ(allocations, 0u);
}

} // namespace
} // namespace cadenzo
