/*
 * Checks the geometry of the lanes and of the pictures drawn on them. Lane positions come from a
 * BaseGameMode and depend on the stage size, so the tablet test resizes the stage before it makes
 * one. The trail and sample tests measure display objects directly, without a running play.
 */
#include "cadenzo/data/Positions.h"
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "support/ThemedStage.h"

namespace cadenzo {
namespace {

using namespace support;

/// Each lane's centre, followed by the right edge of its touch area.
std::vector<double> lanesAndBorders(unsigned numTrack) {
    const auto mode = make<BaseGameMode>("", true);
    mode->setNumTrack(numTrack);
    std::vector<double> places;
    for (unsigned lane = 0; lane < numTrack; ++lane) {
        const Rectangle area = mode->getTouchIndex(lane)->bounds();
        // Each area must begin exactly where the one before it ended, the first at 0.
        EXPECT_EQ(area.x, places.empty() ? 0 : places.back());
        places.insert(places.end(), {mode->getEndPosition(lane).x, area.right()});
    }
    // Lanes count from 0, so numTrack is the first index out of range.
    EXPECT_THROW(mode->getStartPosition(numTrack), Error);
    return places;
}

TEST(PlayField, TouchAreasCoverThePhoneWithoutAGap) {
    startEngine();
    EXPECT_THAT(lanesAndBorders(3), testing::ElementsAre(120, 240, 360, 480, 600, 720));
    // Centres lie 167.5 apart with borders halfway between, but the outer areas reach on to the
    // screen's edges: the last ends at 720, not at 611.25 + 83.75 = 695.
    EXPECT_THAT(lanesAndBorders(4), testing::ElementsAre(108.75, 192.5, 276.25, 360, 443.75, 527.5, 611.25, 720));
}

TEST(PlayField, LanesSpreadOverATablet) {
    startEngine()->setStageSize(768, 1024);
    // 768 / 0.8 gives a field 960 wide, hence three lanes of 320.
    EXPECT_EQ(Positions::SCALE(), 0.8);
    EXPECT_THAT(lanesAndBorders(3), testing::ElementsAre(160, 320, 480, 640, 800, 960));
}

TEST(PlayField, TrailsStretchInTheMiddleAndKeepTheirEnds) {
    const auto cap = Texture::fromColor(20, 10);
    const auto plain = make<SimpleImageScale3>(cap, cap, cap);
    plain->setHeight(5);
    // The two ends of 10 are the least height. At 300 the middle takes the remaining 280, and
    // nothing is scaled as a whole.
    EXPECT_EQ(plain->height(), 20);
    plain->setHeight(300);
    EXPECT_DOUBLE_EQ(plain->getChildAt(1)->height(), 280);
    EXPECT_DOUBLE_EQ(plain->scaleY(), 1);

    const auto cut = make<ImageScale3>(Texture::fromColor(50, 225), 79, 67, 10);
    cut->setHeight(300);
    cut->alignPivot(HAlign::Center, VAlign::Bottom);
    // Both ends stick out of the set height by 79 - 10 = 69; the lower part is also 225 - 79 - 67
    // = 79 high.
    EXPECT_DOUBLE_EQ(cut->bounds().y, -300 - 69);
    EXPECT_DOUBLE_EQ(cut->bounds().bottom(), 69);
}

TEST(PlayField, ASampleShowsItsNoteOverTheLaneAndTheMarker) {
    startThemedStage();
    const auto mode = make<BaseGameMode>("", true);
    const Ref<Sprite> sample = mode->createSampleBeatAnchor(400, 1, 0, 1, 100);
    EXPECT_DOUBLE_EQ(sample->height(), 400);
    // The third child is drawn over the first two, and the note keeps its own height whatever the
    // sample's.
    EXPECT_NEAR(as<Sprite>(sample->getChildAt(2))->bounds().height, mode->beatHeight(), 1e-9);
}

} // namespace
} // namespace cadenzo
