/*
 * Brings up the game's world for a test and clears what would stand in the way. `startGame` wraps
 * `launchGame`: it marks introductions as read beforehand and removes leftover pop-ups afterwards.
 */
#include "support/Game.h"

#include "cadenzo/data/BaseFeedContainer.h"
#include "platform/ui/PopUpManager.h"

namespace support {

using namespace cadenzo;

cadenzo::Test* world() {
    return as<cadenzo::Test>(BaseWorld::CURRENT_WORLD());
}

cadenzo::Test* launchGame() {
    make<cadenzo::Test>(nullptr, false);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(advanceUntil([] { return world()->navigator() && world()->navigator()->activeScreen(); }));
    advance(2);
    return world();
}

void dismissPopUps() {
    for (DisplayObject* popUp : PopUpManager::popUps()) {
        PopUpManager::removePopUp(popUp);
    }
}

void fixRandomDraws(double draw) {
    Runtime& runtime = Runtime::current();
    // The empty deleter keeps the shared pointer from destroying a clock it does not own. The
    // folders are passed back in unchanged, so only the draws differ.
    runtime.configure({.clock = std::shared_ptr<Clock>(&manualClock(), [](Clock*) {}),
                       .random = [draw] { return draw; },
                       .dataFolder = runtime.dataFolder(),
                       .musicFolders = runtime.musicFolders()});
}

cadenzo::Test* startGame() {
    if (world()) {
        return world();
    }
    for (const char* introduction : {"FirstIntro", "AfterTutorialIntro", "LevelGiftModeIntro"}) {
        // Written before the launch, so that the world finds them as it starts.
        BaseRecord(BaseFeedContainer::RECORD_FEED, introduction).setValue(1);
    }
    launchGame();
    dismissPopUps();
    return world();
}

} // namespace support
