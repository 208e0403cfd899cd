/*
 * Follows a player's profile from stored balances to what the screen shows: experience becomes a
 * level and a percentage, a level-up becomes a gift, and a gift becomes coins. Balances change at
 * once, while labels, alerts and the contents of a gift follow as time advances, so the tests
 * choose carefully when to advance. Tests about persistence do their first half inside
 * inEarlierRun and then open the profile afresh.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"

#include "cadenzo/data/proxy/LevelTable.h"
#include "platform/ui/Alert.h"
#include "support/ThemedStage.h"
#include "vantor/data/local/LConsumableData.h"
#include "vantor/services/gameCenter/LocalGameCenterManager.h"

namespace cadenzo {
namespace {

using namespace support;

// One level takes 50 points, one 135, eleven 195, 51 take 225 and 36 take 375, together 27305. The
// last 375 fill level 99 without leading to another, so that level begins at TOP_EXPERIENCE - 375.
constexpr int TOP_EXPERIENCE = 50 + 135 + 11 * 195 + 51 * 225 + 36 * 375;

void openGameCenter() {
    startThemedStage();
    // A stored slot can be read back only if its classes are registered, so this has to happen
    // before a profile is opened.
    registerClassAlias<GroupPlayerSlotData>();
    registerClassAlias<LGroupConsumableData>();
    registerClassAlias<LConsumableData>();
    registerClassAlias<LActionDateSlotData>();
    make<LocalGameCenterManager>()->slotDataFactory = [](int id) { return Value(make<GroupPlayerSlotData>(id)); };
}

PlayerProxy* openProfile() {
    openGameCenter();
    return PlayerProxy::CURRENT_PROXY();
}

/// As the song list does.
void watch(PlayerProxy* profile) {
    mainJuggler()->add(profile);
    advance(12);
}

double giftsOf(const PlayerProxy* profile) {
    return profile->slot()->getGift()->balance();
}

TEST(PlayerProxy, ShowsTheLevelAndProgressOfTheStoredExperience) {
    LGroupConsumableData* experience = openProfile()->slot()->getExp();
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "0%"},
        {49, 0, "98%"},
        {50, 1, "0%"},
        {185, 2, "0%"},
        {2330, 13, "0%"},
        {TOP_EXPERIENCE - 375, 99, "0%"},
        {TOP_EXPERIENCE + 500, 99, "100%"},
    };
    for (const auto& [points, level, percent] : cases) {
        // Buys only the difference from the row before, so the rows have to rise.
        experience->purchase(points - experience->balance());
        // A new proxy starts from the stored total. It gains no level while it is watched, so no
        // alert may appear.
        const auto profile = make<PlayerProxy>();
        watch(profile);
        EXPECT_EQ(profile->proLevel->toString(), "Level " + std::to_string(level));
        EXPECT_EQ(levelOf(points), level);
        EXPECT_EQ(profile->delayExp->toString(), percent) << points;
        mainJuggler()->remove(profile);
    }
    EXPECT_FALSE(shows<Alert>());
}

TEST(PlayerProxy, ALevelUpGivesOneGiftAndIsAnnouncedWhenTheRingGetsThere) {
    PlayerProxy* profile = openProfile();
    profile->addExperience(40);
    watch(profile);
    // 40 + 35 = 75 points pass the first 50 and leave 25 of the next 135, which is 18.5 percent
    // and is shown without its fraction.
    profile->addExperience(35);
    EXPECT_FALSE(shows<Alert>());
    advance(12);

    EXPECT_EQ(findAll<Alert>().size(), 1U);
    EXPECT_TRUE(showsText("You have leveled up!\nUnpack the new gift now!"));
    EXPECT_EQ(profile->delayExp->toString(), "18%");
    EXPECT_EQ(giftsOf(profile), 1);
}

TEST(PlayerProxy, QuittingBeforeTheAnnouncementKeepsTheGift) {
    inEarlierRun([] {
        PlayerProxy* profile = openProfile();
        profile->slot()->getGiftRecieveDates()->addLocalTime(86400, 5);
        // Two steps of 35 cross the 50 points, but no time passes before the run ends, so the
        // announcement has had no chance to appear.
        profile->addExperience(35);
        profile->addExperience(35);
    });
    PlayerProxy* profile = openProfile();
    watch(profile);
    EXPECT_EQ(profile->proLevel->value(), 1);
    EXPECT_EQ(giftsOf(profile), 1);
    EXPECT_EQ(profile->slot()->getGiftRecieveDates()->getNumActionsWith(86400, 0), 1U);
}

TEST(PlayerProxy, EnergyIsSpentOnlyWhenThereIsEnoughAndHasNoCap) {
    inEarlierRun([] {
        PlayerProxy* profile = openProfile();
        profile->slot()->getEnergy()->purchase(40);
        // 1049 - 25 leaves 1024. These coins are what the test name calls energy; getEnergy is a
        // separate balance, whose label reads 25 after a purchase of 40.
        profile->addCoin(1049);
        profile->spendCoin(25);
    });
    PlayerProxy* profile = openProfile();
    watch(profile);
    EXPECT_EQ(profile->createTxtCoin()->label(), "1024");
    EXPECT_EQ(profile->createTxtEnergy()->label(), "25 / 25");
    // A refused payment must take nothing, or the next one could not succeed.
    EXPECT_FALSE(profile->spendCoin(1025));
    EXPECT_TRUE(profile->spendCoin(1024));
    EXPECT_FALSE(profile->hasCoin(1));
}

TEST(PlayerProxy, AGiftOpensIntoEnergyAMomentLater) {
    PlayerProxy* profile = openProfile();
    const Ref<Button> counter = profile->createTxtCoin();
    mainStage()->addChild(counter);
    profile->registerCoin(counter);

    std::map<double, int> timesByAmount;
    for (int gift = 0; gift < 200; ++gift) {
        profile->addNewGift();
        profile->getVisibleGift();
        // The gift is used up at once, but its coins arrive only during the 0.76 seconds that
        // follow.
        EXPECT_FALSE(profile->hasGift() || profile->hasCoin(1));
        mainJuggler()->advanceTime(0.76);
        const double amount = profile->slot()->getCoin()->balance();
        ++timesByAmount[amount];
        // Emptied each time, so that the next balance read is the content of a single gift.
        profile->slot()->getCoin()->consume(amount);
    }
    // The 200 gifts should split into 10, 40, 30 and 20 percent. For 45 coins that admits counts
    // from 63 to 97, and a fifth amount would fail the match.
    const auto about = [](int times) { return testing::AllOf(testing::Gt(times - 18), testing::Lt(times + 18)); };
    using testing::Pair;
    EXPECT_THAT(timesByAmount, testing::ElementsAre(Pair(30, about(20)), Pair(45, about(80)), Pair(60, about(60)),
                                                    Pair(75, about(40))));
    EXPECT_TRUE(showsText("+ "));

    profile->getVisibleGift();
    advance(1);
    EXPECT_FALSE(profile->hasCoin(1)) << "there was no gift to open";
}

TEST(PlayerProxy, AnUnreadableProfileIsSetAsideWithOneAlert) {
    inEarlierRun([] {
        openGameCenter();
        registerClassAlias<LBaseSlotData>();
        // This class is registered only in the earlier run, so the later one finds a slot it
        // cannot read.
        DefaultGameCenterManager::CURRENT_MANAGER()->setLocalSlot(1, make<LBaseSlotData>("of no known class", 1));
    });
    PlayerProxy* profile = openProfile();
    profile->addCoin(25);
    watch(profile);
    EXPECT_EQ(findAll<Alert>().size(), 1U);
    EXPECT_TRUE(showsText("Cannot load personal records."));
    EXPECT_TRUE(profile->hasCoin(25));
}

} // namespace
} // namespace cadenzo
