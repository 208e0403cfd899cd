/*
 * Checks tween batches, tween descriptions, the tween pool and per-corner quad colouring. The
 * batch tests share one fixture: setBatchDetails() arms its info set with targets, timing and a
 * juggler, an apply call starts the tweens, and advancing that juggler by hand moves the quads.
 * Time passes only through advanceTime(), so positions and order of completion can be compared
 * exactly.
 */
#include "platform/display/Quad.h"
#include "support/ThemedStage.h"
#include "vantor/display/animation/AutoReuseTween.h"
#include "vantor/display/animation/TweenDummy.h"
#include "vantor/display/animation/TweenInfoSet.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;

namespace {

class Batches : public testing::Test {
protected:
    std::vector<double> positions() const { return {targets[0]->x(), targets[1]->x(), targets[2]->x()}; }

    Juggler clock;
    TweenTargets targets = {make<Quad>(1, 1), make<Quad>(1, 1), make<Quad>(1, 1)};
    // Start values, the state to arrive at, and the end state. The last one is relative, so its
    // result depends on where x stands when the end batch is applied.
    TweenInfoSet slide{TweenInfo::from({{"x", -8}}), TweenInfo::to({{"x", 0}}, "linear"),
                       TweenInfo::to({{"x", "+=4"}})};
};

TEST_F(Batches, ReportHowLongTheyLast) {
    EXPECT_EQ(slide.applyStartBatch(), 0);
    // With three targets a sequence lasts 3 * 0.2 = 0.6 and a normal batch 0.2; the delay of 0.5
    // is added once and only when asked for. The end duration of 9 must not leak into a start
    // batch.
    const std::tuple<const char*, bool, double> cases[] = {
        {"sequence", true, 1.1}, {"sequence", false, 0.6}, {"normal", true, 0.7},
        {"normal", false, 0.2},  {"odd", true, 0},
    };
    for (const auto& [type, includeDelay, seconds] : cases) {
        EXPECT_DOUBLE_EQ(slide.setBatchDetails(targets, type, 0.2, 9, 0.5, &clock, includeDelay)->applyStartBatch(),
                         seconds);
    }
    EXPECT_TRUE(traced("Not supported yet"));
    EXPECT_EQ(slide.setBatchDetails({}, "sequence", 1, 1)->applyEndBatch(), 0);
    EXPECT_EQ(TweenInfoSet({}, {}).setBatchDetails(targets, "normal", 1, 1)->applyEndBatch(), 0);
}

TEST_F(Batches, ASequenceHidesAllAtOnceAndThenShowsOneAfterAnother) {
    slide.setBatchDetails(targets, TweenUtils::SEQUENCE, 1, 1, 0, &clock)->applyStartBatch();
    TweenTargets arrived;
    TweenUtils::forEachTweenProgress(targets, slide.outputs(),
                                     {.onComplete = [&](DisplayObject* target) { arrived.emplace_back(target); }});
    EXPECT_THAT(positions(), ElementsAre(-8, -8, -8));
    // After 1.5 seconds the first quad has arrived, the second is halfway from -8 to 0, and the
    // third still waits at its start value.
    clock.advanceTime(1);
    clock.advanceTime(0.5);
    EXPECT_THAT(positions(), ElementsAre(0, -4, -8));
    clock.advanceTime(0.5);
    clock.advanceTime(1);
    EXPECT_EQ(arrived, targets);

    // The quads rest at 0 here, so "+=4" takes each of them to 4.
    slide.setBatchDetails(targets, TweenUtils::NORMAL, 1, 2, 0, &clock)->applyEndBatch();
    clock.advanceTime(2);
    EXPECT_THAT(positions(), ElementsAre(4, 4, 4));
}

TEST_F(Batches, AMissingPropertyIsAnErrorUnlessAppliedImmediately) {
    const TweenInfo odd = TweenInfo::to({{"pitch", 1}, {"x", 3}});
    EXPECT_THAT([&] { TweenUtils::to(targets[0], 1, odd); }, FailsWith("[Vantor] Need an object with property pitch."));
    EXPECT_THAT([&] { TweenUtils::tweenOffset(make<TweenDummy>(targets[0]), 1, 1, 1); },
                FailsWith("[Vantor] Need an object with property x / y."));
    // Here the unknown pitch is skipped and x still becomes 3 on all three quads; the next two
    // calls then give 3 - 2.5 = 0.5 and 3 + 10 = 13.
    slide.setBatchDetails(targets, TweenUtils::NORMAL, 1, 1)->applyImmediately(odd);
    TweenUtils::applyProperties(targets[1], {{"x", "-=2.5"}});
    TweenUtils::tweenOffset(targets[2], 1, 10, 0)->advanceTime(1);
    EXPECT_THAT(positions(), ElementsAre(3, 0.5, 13));
}

TEST(TweenInfo, KeepsTheValueThatCameFirst) {
    // The repeated alpha keeps 0 and drops 1, while the x given to clone() wins over the copied 2.
    const TweenInfo info = TweenInfo::info({"alpha", "alpha", "x"}, {0, 1, 2}, "easeIn").clone({{"x", 5}});
    EXPECT_EQ(info.vars, (TweenVars{{"alpha", 0}, {"x", 5}}));
    EXPECT_EQ(info.transitionType, "easeIn");
}

TEST(AutoReuseTween, IsPooledOnceWhenCompleteAndComesBackAsNew) {
    const auto quad = make<Quad>(1, 1);
    const auto used = AutoReuseTween::fromPool(quad, 1);
    used->animate("x", 5);
    used->setDelay(1);
    used->nextTween = make<Tween>(quad, 1);
    // Still unfinished, so this must not put the tween in the pool.
    used->toPool();
    EXPECT_NE(AutoReuseTween::fromPool(quad, 1), used);

    // Delay 1 plus duration 1 completes the tween. Returning it twice must add one entry, or two
    // callers would get the same object.
    used->advanceTime(2);
    used->toPool();
    used->toPool();
    EXPECT_EQ(AutoReuseTween::fromPool(quad, 3), used);
    EXPECT_NE(AutoReuseTween::fromPool(quad, 3), used);
    // Just the new 3 seconds: the earlier delay and next tween are gone.
    EXPECT_EQ(TweenUtils::getAllTotalTime(used, true), 3);
}

TEST(TweenDummy, WritesChannelsAndKeepsPinnedCorners) {
    const auto quad = make<Quad>(1, 1, 0x00FF00);
    TweenDummy dummy(quad);
    // -1 leaves a corner unpinned. Corner 1 therefore ignores the later red, and 255.9 is cut to
    // 0xFF rather than rounded up past the channel.
    dummy.setVertexColor({-1, 0x123456})->setVertexAlpha({-1, 0.5});
    dummy.setProperty("red", 255.9);
    dummy.setProperty("alpha", 0.25);
    dummy.setProperty("blue3", 16);
    EXPECT_THAT((std::array{quad->getVertexColor(0), quad->getVertexColor(1), quad->getVertexColor(3)}),
                ElementsAre(0xFFFF00, 0x123456, 0xFFFF10));
    EXPECT_THAT((std::array{quad->alpha(), dummy.property("alpha0"), dummy.property("alpha1")}),
                ElementsAre(0.25, 1, 0.5));

    const auto sprite = make<Sprite>();
    make<TweenDummy>(sprite)->setVertexAlpha({0})->setAlpha(0.5);
    EXPECT_EQ(sprite->alpha(), 0.5);
}

} // namespace
