/*
 * Follows one spark from its place on a panel's corner through its flight to its removal from the
 * display.
 */
#include "cadenzo/desk/components/QuickAnimateUtils.h"
#include "support/Driver.h"

using namespace support;
using namespace cadenzo;

namespace {

TEST(QuickAnimations, ASparkSwingsLeftFliesToItsPointAndRemovesItself) {
    startEngine();
    const auto panel = QuickAnimateUtils::createRect(40, 20);
    panel->setPosition(200, 100);
    panel->alignPivot();
    const auto spark = QuickAnimateUtils::createSpot(3);
    QuickAnimateUtils::align(spark, panel, Border::BOTTOM_RIGHT);
    // The pivot is the panel's centre, so the bottom right corner of the 40 by 20 panel lies at
    // 200 + 20 and 100 + 10.
    EXPECT_EQ((Point{spark->x(), spark->y()}), (Point{220, 110}));

    QuickAnimateUtils::animateFocus(spark, 300, 10);
    advance(0.28);
    // The target lies to the right, yet the spark first swings 70 to the left, from 220 to 150.
    EXPECT_NEAR(spark->x(), 150, 1);
    advance(0.8);
    EXPECT_EQ((Point{spark->x(), spark->y()}), (Point{300, 10}));
    EXPECT_EQ(spark->parent(), nullptr);
}

} // namespace
