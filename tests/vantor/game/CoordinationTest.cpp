/*
 * Asks a coordination for moves, turns and undos and checks what the next `update` makes of them.
 * Requests of one step are combined before they reach the position, and undos also decide which
 * collisions are reported. A coordination can follow another one, which it reads during its own
 * update.
 */
#include "Probe.h"
#include "vantor/game/coordination/BaseCoordination.h"

using namespace support;

namespace {

TEST(Coordination, CombinesAStepsMovementsByTheirExtremes) {
    // The greatest positive and the lowest negative amount are added: 5 and -2 give 3, while -1
    // and -4 give -4. Decimals after the third are cut towards zero, and NaN counts as nothing.
    // The second update adds no more, as the first used up the requests.
    const std::pair<std::vector<double>, double> cases[] = {
        {{3, 5}, 5}, {{5, -2}, 3}, {{-1, -4}, -4}, {{1.23456}, 1.234}, {{-1.23456}, -1.234}, {{NaN}, 0},
    };
    for (const auto& [amounts, expected] : cases) {
        BaseCoordination place;
        for (const double amount : amounts) {
            place.moveBy(amount);
        }
        EXPECT_EQ(place.x(), 0);
        updateTimes(place, 2);
        EXPECT_DOUBLE_EQ(place.x(), expected);
    }
}

TEST(Coordination, ScalesMovementButNotRotation) {
    BaseCoordination place(10, 20);
    place.setScaleMovement(2);
    // The step from 20 to 19 is -1, doubled to reach 18; of the two turns the larger, 0.3, counts
    // unscaled.
    place.setY(19);
    place.rotateBy(0.2);
    place.rotateBy(0.3);
    place.update();
    EXPECT_EQ(place.y(), 18);
    EXPECT_EQ(place.rotation(), 0.3);
    EXPECT_TRUE(place.isTowardsUp());

    place.moveBy(5);
    // NaN keeps x at 10, and the absolute move also drops the pending 5.
    place.moveTo(NaN, 7);
    place.update();
    EXPECT_EQ(Point(place.x(), place.y()), Point(10, 7));
    EXPECT_TRUE(place.hasChanged());
    place.update();
    EXPECT_FALSE(place.hasChanged());
}

TEST(Coordination, TakesOnlyUndoAmountsThatOpposeTheMovement) {
    // The undo must point against the movement and may exceed it by at most 10: after 5, -15
    // passes and -15.5 does not.
    const std::tuple<double, double, bool> cases[] = {
        {5, -4, true},   {5, -15, true}, {5, -15.5, false}, {5, 2, false},
        {-5, -2, false}, {0, 10, true},  {0, 10.5, false},
    };
    for (const auto& [movement, undo, isAccepted] : cases) {
        BaseCoordination place;
        place.moveBy(movement);
        place.update();
        EXPECT_EQ(place.unmoveBy(undo, 0, 999), isAccepted);
        place.update();
        EXPECT_EQ(place.x(), movement + (isAccepted ? undo : 0));
    }
}

TEST(Coordination, ReportsACollisionFromTheUndoUntilTheSecondUpdate) {
    BaseCoordination place;
    place.unmoveBy(-3);
    EXPECT_TRUE(place.isStickOnWall());
    place.unmoveBy(0, -3);
    place.update();
    EXPECT_TRUE(place.hasRightCollision());
    EXPECT_TRUE(place.isStickOnGround());
    place.update();
    EXPECT_TRUE(place.isFalling());
}

TEST(Coordination, FollowsATargetOutsideItsDeadZone) {
    BaseCoordination target(4);
    BaseCoordination follower;
    EXPECT_THAT([&] { follower.snap(&follower); }, FailsWith("A coordination snap to itself."));
    follower.snap(&target, 5)->update();
    EXPECT_EQ(follower.x(), 0);
    // Beyond the dead zone the follower closes up to its edge: 8 - 5 = 3.
    target.moveTo(8);
    follower.update();
    EXPECT_EQ(follower.x(), 3);

    target.setMirrorX(true);
    target.setScaleY(2);
    target.rotateTo(1);
    // The mirrored target turns the offset around: 8 - 10 = -2.
    follower.snap(&target, 0, true, true, true, true)->setSnapOffset(10)->update();
    EXPECT_THAT((std::array{follower.x(), follower.scaleY(), follower.rotation()}), ElementsAre(-2, 2, 1));
    EXPECT_TRUE(follower.isMirrorX());

    follower.reset();
    EXPECT_FALSE(follower.snapTo() || follower.isMirrorX());
    EXPECT_EQ(follower.x(), -2);
}

} // namespace
