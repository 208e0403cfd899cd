/*
 * Checks the three kinds of value bar by what they show. The horizontal bar and the layered rings
 * are compared by the pixels of a captured stage, the ring's sectors by their rotation, and the
 * star bars by the width of their clip and by taps. The expected numbers follow from the sizes,
 * insets and maximum each test sets, so a change to one of these moves the columns and angles too.
 */
#include "platform/display/Display.h"
#include "support/ThemedStage.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/HorizontalBar.h"
#include "vantor/display/components/RingBar.h"
#include "vantor/display/components/ScaleBar.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;

namespace {

/// The colours that the player sees at these places along a line of the stage.
std::vector<std::uint32_t> colorsAlong(int y, std::initializer_list<int> columns) {
    // A bar takes up its new values when a frame runs, so capturing without this would show the
    // state before the setters.
    advanceFrames();
    const Bitmap pixels = Display::captureStage();
    std::vector<std::uint32_t> colors;
    for (const int x : columns) {
        colors.push_back(pixels.pixel(x, y) & 0xFFFFFF);
    }
    return colors;
}

TEST(HorizontalBar, StacksValueDelayAndCeilingInsideItsInsetsFromEitherEnd) {
    startEngine();
    const auto bar = onStage(
        HorizontalBar::createSophisticatedBar(130, 20, GUIUtil::createQuad(0xFF0000), GUIUtil::createQuad(0x0000FF),
                                              GUIUtil::createQuad(0x00FF00), nullptr, {10, 2, 20, 2}, 0x123456));
    bar->setMaximum(10);
    bar->setValue(2);
    bar->setDelayValue(4);
    bar->setCeiling(6);
    // Insets of 10 and 20 leave 100 of the 130 units, so with a maximum of 10 each unit of value
    // is 10 wide. The value fills 10 to 30, the delay reaches 50 and the ceiling 70, with
    // background on both sides. The delay's colour is 0x123456 with each channel at six tenths,
    // rounded down: 0x12 is 18, which becomes 10, or 0x0A.
    const auto layers = ElementsAre(0x0000FF, 0xFF0000, 0x0A1F33, 0x00FF00, 0x0000FF);
    EXPECT_THAT(colorsAlong(10, {8, 28, 32, 52, 72}), layers);

    bar->setBackgroundInvert();
    bar->setForegroundInvert();
    // Each column is 130 less its counterpart above, such as 130 - 8 = 122, so the insets are
    // mirrored along with the layers.
    EXPECT_THAT(colorsAlong(10, {122, 102, 98, 78, 58}), layers);

    // The position is not capped, as 50 / 10 * 100 gives 500, but the fill is: it stops at the
    // inset of 20, which now lies on the left.
    bar->setValue(50);
    EXPECT_EQ(bar->getPositionXAt(50), 500);
    EXPECT_THAT(colorsAlong(10, {18, 22}), ElementsAre(0x0000FF, 0xFF0000));

    // The setter accepts this maximum; it is refused only once the bar validates.
    bar->setMaximum(std::numeric_limits<double>::max());
    EXPECT_THROW(bar->validate(), Error);
}

TEST(RingBar, TurnsItsLastSectorBackToTheValue) {
    startEngine();
    // A maximum of 360 makes one unit of value one degree, so the rotations returned can be read
    // directly against the value.
    const auto degreesShown = [](double sectorDegrees, double value) {
        const auto ring = make<RingBar>(Texture::fromColor(100, 100), sectorDegrees * PI / 180);
        ring->setMaximum(360);
        ring->setValue(value);
        std::vector<int> turns;
        for (const Image* sector : findAll<Image>(onStage(ring))) {
            turns.push_back(static_cast<int>(std::lround(sector->rotation() * 180 / PI)));
        }
        return turns;
    };
    EXPECT_THAT(degreesShown(15, 360), testing::SizeIs(24));
    // The value is capped at the maximum, and 360 / 50 = 7.2 needs 8 sectors, the last one
    // overlapping.
    EXPECT_THAT(degreesShown(50, 999), testing::SizeIs(8));
    EXPECT_THAT(degreesShown(15, 45), ElementsAre(0, 15, 30));
    // Three sectors are needed for 40. The third would end at 45, so it is turned back to start at
    // 40 - 15 = 25 and overlaps the second.
    EXPECT_THAT(degreesShown(15, 40), ElementsAre(0, 15, 25));
    EXPECT_THAT(degreesShown(15, -5), ElementsAre());
}

TEST(RingBar, ALoneSectorShowsNothingLeftOfTwelveOClock) {
    startEngine();
    // The texture is a full square, so a lone sector turned back for a small value would also
    // cover column 95, left of the centre at 100, if that side were not cut off.
    const auto ring = make<RingBar>(Texture::fromColor(100, 100), PI / 2);
    ring->setPosition(100, 100);
    ring->setMainBar(0xFF0000)->autoConvert = false;
    ring->setValue(0.1);
    onStage(ring);
    EXPECT_THAT(colorsAlong(80, {95, 105}), ElementsAre(0u, testing::Ge(0xFE0000u)));
}

TEST(RingBar, StacksItsLayersClockwiseAndShowsTheMaximumAsAWholeRing) {
    startEngine();
    // A quarter sector: the top right of the square.
    Bitmap quarter(100, 100);
    for (int y = 0; y < 50; ++y) {
        for (int x = 50; x < 100; ++x) {
            quarter.setPixel(x, y, 0xFFFFFFFF);
        }
    }
    const auto ring = make<RingBar>(Texture::fromBitmap(quarter), PI / 2);
    ring->setPosition(100, 100);
    ring->setMainBar(0xFF0000)->setMainDelayBar(true, 0x00FF00)->setCeilingBar(true, 0x0000FF);
    ring->setMaximumBar(true, 0xFFFF00);
    // The three values end at a quarter, a half and three quarters of 10, so each layer shows in
    // one quarter and the maximum fills the last.
    ring->setMaximum(10);
    ring->setValue(2.5);
    ring->setDelayValue(5);
    ring->setCeiling(7.5);
    onStage(ring);
    // Twelve o'clock to three, then on round to the bottom, the left and the top left.
    const auto quarters = [] {
        advanceFrames();
        const Bitmap pixels = Display::captureStage();
        std::vector<std::uint32_t> colors;
        // The points lie 25 units from the ring's centre at (100, 100), one in each quarter.
        for (const auto& [x, y] : {std::pair{125, 75}, {125, 125}, {75, 125}, {75, 75}}) {
            colors.push_back(pixels.pixel(x, y) & 0xFFFFFF);
        }
        return colors;
    };
    EXPECT_THAT(quarters(), ElementsAre(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00));

    ring->setValue(0);
    ring->setDelayValue(0);
    ring->setCeiling(0);
    EXPECT_THAT(quarters(), ElementsAre(0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00));
}

struct Stars : testing::Test {
    Stars() { startThemedStage(); }

    double valueAfterTapAt(ScaleBar* bar, double x) {
        tap(Point{x, 20});
        return bar->value();
    }

    // Shared out over five stars, 200 units make each star 40 wide and each half star 20.
    Ref<Texture> lit = Texture::fromColor(200, 40, 0xFFFFFF00);
};

TEST_F(Stars, LightWholeUnitsOfACentredPicture) {
    const auto bar = onStage(ScaleBar::create5StarsBar(300, 40, 2.5, {}, 0.5, lit));
    const auto litWidth = [&] { return as<Control>(bar->foregroundSkin())->clipRect()->width; };
    // The picture is centred in 300, which leaves a margin of 50. Two and a half stars add 100,
    // and 3.7 is cut to 3.5, giving 50 + 140 = 190.
    EXPECT_DOUBLE_EQ(litWidth(), 150);
    bar->setValue(3.7);
    EXPECT_EQ(bar->value(), 3.5);
    EXPECT_DOUBLE_EQ(litWidth(), 190);
    bar->setValue(7);
    EXPECT_EQ(bar->ratio(), 1);
    // Interaction has not been switched on, so the tap leaves the value at 5, to which the 7 was
    // capped.
    EXPECT_EQ(valueAfterTapAt(bar, 60), 5);
}

TEST_F(Stars, TheStarTouchedIsTheLastOneLitWhateverTheMarginOrItsWidth) {
    const auto five = onStage(ScaleBar::create5StarsBar(300, 40, 2.5, {}, 0.5, lit));
    five->setHasInteraction(true);
    int changes = 0;
    five->addEventListener(Event::CHANGE, five, [&] { ++changes; });
    // A tap counts up to the end of the half star it hits: 174 - 50 = 124 lies in the seventh
    // half, hence 3.5. Beyond the picture the value is full, and before it the value is 0.
    for (const auto& [x, value] : {std::pair{51.0, 0.5}, {174, 3.5}, {249, 5}, {290, 5}, {20, 0}}) {
        EXPECT_EQ(valueAfterTapAt(five, x), value) << x;
    }
    // The tap at 290 finds the value already at 5, so only four taps alter it, yet at least five
    // events must arrive.
    EXPECT_GE(changes, 5);

    const auto three = onStage(ScaleBar::create3StarsBar(278, 80, 0, {}, 0.5, lit));
    three->setHasInteraction(true);
    // The first whole star ends between 85 and 88, so these two taps fall on either side of a
    // step.
    EXPECT_EQ(valueAfterTapAt(three, 85), 1);
    EXPECT_EQ(valueAfterTapAt(three, 88), 1.5);
}

} // namespace
