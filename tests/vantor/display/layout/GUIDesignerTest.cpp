/*
 * Checks the arithmetic that divides a page into named rectangles and places objects in them.
 * GUIDesigner keeps the names together with a content rectangle that shrinks as areas are set;
 * highlighters, rows and splits add names, and getRect, align and fit turn them into positions.
 * GridStructure does the same for rows spread over the stage. Most tests use plain rectangles
 * without an engine, so each expected number can be worked out from the sizes given.
 */
#include "vantor/display/layout/GUIDesigner.h"

#include "support/ThemedStage.h"
#include "vantor/constants/Border.h"
#include "vantor/constants/Style.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/layout/Highlighters.h"

using namespace support;
using namespace vantor;

namespace {

Ref<GUIDesigner> page() {
    return make<GUIDesigner>(0, 0, 300, 400);
}

Ref<Quad> block(double width, double height) {
    return make<Quad>(width, height);
}

TEST(GUIDesigner, AnAreaCutsTheContentFromTheSidesItLiesOn) {
    // Each pair holds an area and the content left of a 300 by 400 page. A strip on top cuts only
    // the top, and a corner block cuts both of its sides. An area that touches no side, or covers
    // the whole page, leaves the content as it was.
    const std::pair<Rectangle, Rectangle> contentAfterArea[] = {
        {{0, 0, 300, 60}, {0, 60, 300, 340}},     {{0, 355, 300, 45}, {0, 0, 300, 355}},
        {{0, 0, 50, 50}, {50, 50, 250, 350}},     {{0, 0, 150, 400}, {150, 0, 150, 400}},
        {{250, 0, 50, 400}, {0, 0, 250, 400}},    {{0, 100, 300, 0}, {0, 100, 0, 300}},
        {{100, 150, 100, 100}, {0, 0, 300, 400}}, {{-10, -10, 900, 900}, {0, 0, 300, 400}},
    };
    for (const auto& [area, content] : contentAfterArea) {
        EXPECT_EQ(page()->set("AREA", area)->content(), content) << testing::PrintToString(area);
    }
}

TEST(GUIDesigner, NamedContentIsLockedAndACloneStartsWholeAgain) {
    const auto designer = page();
    GroupHighlighter group;
    group.addItem(make<TopDockHighlighter>(60));
    group.addItem(make<BottomDockHighlighter>(45));
    // The docks have to come first, since the content is what they leave: 400 - 60 - 45 is 295,
    // less 10 at both ends gives 275.
    group.addItem(make<ContentHighlighter>("", Resize{10, 10, 10, 10}));
    // Naming the content has locked it, so this dock no longer cuts it. A NaN height takes half of
    // the whole page, 200, not half of what is left.
    group.addItem(make<TopDockHighlighter>(NaN, "HALF"));
    group.buildTo(*designer);

    EXPECT_EQ(designer->getRect({"BOTTOM_DOCK"}), (Rectangle{0, 355, 300, 45}));
    EXPECT_EQ(designer->getRect({"HALF"}), (Rectangle{0, 0, 300, 200}));
    EXPECT_EQ(designer->getRect({"CONTENT"}), (Rectangle{10, 70, 280, 275}));
    EXPECT_EQ(designer->content(), designer->getRect({"CONTENT"}));
    EXPECT_THAT([&] { group.buildTo(*designer); }, FailsWith("Duplicate gui designer name: TOP_DOCK"));
    EXPECT_THAT([&] { designer->getRect({"HALF", "NOWHERE"}); }, FailsWith("No such label: NOWHERE"));

    const auto copy = designer->clone();
    EXPECT_EQ(copy->getRect({"CONTENT"}), designer->getRect({"CONTENT"}));
    // A clone takes over the named rectangles, but its content is the full page again and
    // unlocked, ready for another division.
    EXPECT_EQ(copy->content(), copy->bounds());
    EXPECT_FALSE(copy->isContentLocked);
}

TEST(GUIDesigner, InsetsAndDisplayObjectsGetWholeUnits) {
    const auto designer = page();
    designer->set("SQUARE", {0, 0, 10, 10})->set("OUTSIDE", {-3, 0, 10, 10})->set("ODD", {10.7, 0, 99.6, 20});
    designer->set("EMPTY", {500, 500, 0, 10});

    EXPECT_EQ(designer->getRect({"SQUARE"}, {0.5, 0.5, 0.5, 0.5}), (Rectangle{0, 0, 9, 9}));
    // -3 + 0.5 = -2.5 becomes -2, so fractions are dropped towards zero rather than rounded down.
    EXPECT_EQ(designer->getRect({"OUTSIDE"}, {0.5, 0, 0, 0}).x, -2);
    // A rectangle without width does not stretch the union, even at (500, 500). With neither
    // insets nor an object the fractions stay; the object below gets 10 and 99.
    EXPECT_EQ(designer->getRect({"EMPTY", "ODD", "EMPTY"}), (Rectangle{10.7, 0, 99.6, 20}));
    EXPECT_EQ(boxOf(designer->getRect({"ODD"}, {}, block(1, 1))), (Rectangle{10, 0, 99, 20}));
}

TEST(GUIDesigner, FlexibleRowsAndCellsShareWhatIsLeft) {
    const auto designer = page();
    // The NaN row takes the 300 that the fixed 45 and 55 leave of 400. In the next row 300 - 10 -
    // 20 - 150 leaves 120 for two gaps, so B starts at 10 + 50 + 60 = 120. D and E share 300 - 20,
    // 140 each.
    designer->buildStructure({GUIDesigner::buildEmptyRow(NaN),
                              GUIDesigner::buildEvenGapRow(45, 10, 20, {{"A", 50}, {"B", 50}, {"C", 50}}),
                              GUIDesigner::buildEvenObjectWidthRow(55, 0, 0, 20, {"D", "E"})});
    EXPECT_EQ(designer->getRect({"B"}), (Rectangle{120, 300, 50, 45}));
    EXPECT_EQ(designer->getRect({"C"}).right(), 280);
    EXPECT_EQ(designer->getRect({"E"}), (Rectangle{160, 345, 140, 55}));

    // With the last argument true the sizes are shares: rows of 1 and 3 parts get 100 and 300, and
    // cells of 1 and 2 parts get 100 and 200. A cell without a size fills its row.
    designer->buildStructure({{1, {{"SMALL", 1}, {"WIDE", 2}}}, {3, {{"TALL"}}}}, {}, {}, true);
    EXPECT_EQ(designer->getRect({"WIDE"}), (Rectangle{100, 0, 200, 100}));
    EXPECT_EQ(designer->getRect({"TALL"}), (Rectangle{0, 100, 300, 300}));
}

TEST(GUIDesigner, SplitsPutGapsBetweenPiecesAndAroundASingleOne) {
    const auto designer = make<GUIDesigner>(0, 0, 350, 300);
    // Given a gap, pieces start at the top, so the fourth lies at 3 * (40 + 10) = 150. A single
    // piece without a size takes the middle third, and a negative count makes none.
    designer->splitVertical("ROW", 4, 40, 10)->splitVertical("BAND", 1)->splitVertical("NONE", -1);
    // Without a gap, the two pieces go to the ends: 350 - 2 * 135 leaves 80 between them, so the
    // second starts at 215. A single one is centred at 107.5, and a count of 0 yields one piece as
    // large as the whole.
    designer->splitHorizontal("PAIR", 2, 135)->splitHorizontal("ONE", 1, 135)->splitHorizontal("ALL", 0);

    EXPECT_EQ(designer->getRect({"ROW_3"}), (Rectangle{0, 150, 350, 40}));
    EXPECT_EQ(designer->getRect({"BAND_0"}), (Rectangle{0, 100, 350, 100}));
    EXPECT_EQ(designer->get("NONE_0"), nullptr);
    EXPECT_EQ(designer->getRect({"PAIR_1"}).x, 215);
    EXPECT_EQ(designer->getRect({"ONE_0"}).x, 107.5);
    EXPECT_EQ(designer->getRect({"ALL_0"}), designer->bounds());
}

TEST(GUIDesigner, AlignsByTheBorderAndLeavesAnAxisWithoutAFlag) {
    const auto designer = make<GUIDesigner>(0, 0, 100, 50);
    const Rectangle box{7, 7, 20, 10};
    // The margin of 5 counts only at an edge and is ignored in the centre. TOP alone says nothing
    // about the horizontal axis, so x keeps its 7.
    EXPECT_EQ(designer->align({}, box, Border::MIDDLE_CENTER, 5), (Rectangle{40, 20, 20, 10}));
    EXPECT_EQ(designer->align({}, box, Border::BOTTOM_RIGHT, 5), (Rectangle{75, 35, 20, 10}));
    EXPECT_EQ(designer->align({}, box, Border::TOP, 5), (Rectangle{7, 5, 20, 10}));
    // Without flags the point is the far corner, not the origin.
    EXPECT_EQ(designer->getPoint({}, 0), (Point{100, 50}));
    EXPECT_EQ(designer->getPoint({}, Border::TOP_RIGHT), (Point{100, 0}));
    EXPECT_EQ(designer->getPoint({}, Border::BOTTOM_LEFT), (Point{0, 50}));
    EXPECT_EQ(designer->getPoint({}, Border::MIDDLE_CENTER), (Point{50, 25}));

    const auto object = block(20, 10);
    // Null entries are skipped. RIGHT leaves the vertical axis open, which puts the pivot at half
    // the height, and the object must not appear to move.
    GUIDesigner::setPivot({object, nullptr}, Border::RIGHT);
    EXPECT_EQ((Point{object->pivotX(), object->pivotY()}), (Point{20, 5}));
    EXPECT_EQ(object->bounds(), (Rectangle{0, 0, 20, 10}));
}

TEST(GUIDesigner, LinesObjectsUpFromTheBorder) {
    const auto designer = make<GUIDesigner>(0, 0, 300, 100);
    const auto a = block(50, 20), b = block(50, 20), c = block(50, 20);
    const auto positions = [&] { return std::vector{a->x(), b->x(), c->x()}; };

    // Three blocks and two gaps take 170, so the row starts at (300 - 170) / 2 = 65.
    designer->alignMultiple({}, {a, b, c}, "", Border::TOP_CENTER, 10);
    EXPECT_THAT(positions(), testing::ElementsAre(65, 125, 185));
    // The row runs from the right edge inwards. The null entry still uses up a slot of 50 + 5, so
    // b lands at 250 - 55 - 55 = 140 instead of 195.
    designer->alignMultiple({}, {a, nullptr, b, c}, Style::HORIZONTAL, Border::BOTTOM_RIGHT, 5);
    EXPECT_THAT(positions(), testing::ElementsAre(250, 140, 85));
    // A NaN gap stacks the objects on top of one another.
    designer->alignMultiple({}, {a, b, c}, "", Border::TOP_LEFT, NaN);
    EXPECT_THAT(positions(), testing::Each(0));
    designer->alignMultiple({}, {a, b}, Style::VERTICAL, Border::MIDDLE_LEFT, 10);
    // The column is 20 + 10 + 20 = 50 high and starts at 25, so b follows at 25 + 30.
    EXPECT_EQ(b->y(), 55);
    EXPECT_THROW(designer->alignMultiple({}, {a, b}, "DIAGONAL"), Error);
}

TEST(GUIDesigner, FitsInsideOrCovers) {
    const auto designer = make<GUIDesigner>(10, 10, 100, 100);
    // By default the larger scale wins, here 100 / 100, so the area is covered and the width runs
    // over. With false the smaller one, 100 / 200, fits everything inside and centres it: 10 +
    // (100 - 50) / 2 = 35.
    EXPECT_EQ(designer->fit({}, Rectangle{0, 0, 200, 100}), (Rectangle{10, 10, 200, 100}));
    EXPECT_EQ(boxOf(designer->fit({}, block(200, 100), NaN, NaN, false)), (Rectangle{10, 35, 100, 50}));
    EXPECT_EQ(designer->fit({}, Rectangle{0, 0, 200, 100}, 50, NaN, false).height, 25);

    const auto phone = make<GUIDesigner>(0, 0, 480, 800);
    EXPECT_EQ(phone->getTabletMultiplier({1536, 2048}), 2);
    // The ratios are 1.5 and 1.6, and the smaller one decides. The result is at most 2 for the
    // large screen above and no less than 0.5 for the tiny one below.
    EXPECT_EQ(phone->getTabletMultiplier({720, 1280}), 1.5);
    EXPECT_EQ(phone->getTabletMultiplier({10, 10}), 0.5);
}

TEST(GridStructure, SpreadsRowsOverTheStageAndDocksThem) {
    startEngine();
    auto grid = GUIUtil::buildStructure({GUIUtil::buildEvenGapRow(40, 10, 10, {{"A", 50}, {"B", 50}, {"C", 50}}),
                                         GUIUtil::buildEvenObjectWidthRow(60, 10, 10, 20, {"D", "E"})},
                                        false, 20);
    EXPECT_EQ((Size{grid.width(), grid.height()}), (Size{350, 100}));
    // On the stage of 360, the gaps are (360 - 20 - 150) / 2 = 95, so B starts at 10 + 50 + 95.
    // Here y is relative to the grid, while getRect adds the offset of 20: the top of C plus the
    // inset of 3 gives 23.
    EXPECT_EQ(*grid.get("B"), (Rectangle{155, 0, 50, 40}));
    EXPECT_EQ(grid.getRect({"C", "E"}, {2, 3, 4, 5}), (Rectangle{192, 23, 154, 92}));

    grid.isBottomDocked = true;
    // Docking ignores the offset: 640 - 100 = 540.
    EXPECT_EQ(grid.getPoint("A").y, 540);
    // Centring wins although docking is still on. It uses the space below the offset: 20 + (620 -
    // 100) / 2 = 280, and D lies 40 further down in the second row.
    grid.isVerticalCenter = true;
    EXPECT_EQ(boxOf(grid.setRectTo({"D"}, block(1, 1))), (Rectangle{10, 320, 160, 60}));

    EXPECT_THAT([&] { grid.getPoint("F"); }, FailsWith("No such label: F"));
    EXPECT_THROW(grid.merge(grid), Error);
}

} // namespace
