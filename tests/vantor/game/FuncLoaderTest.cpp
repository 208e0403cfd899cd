/*
 * Checks how queued loading steps are cut into slices, both directly through a group and frame by
 * frame through a manager. The fixture's step() builds loaders that log their name and move the
 * manual clock, so tests read the order of work from the log and reach time limits without real
 * waiting.
 */
#include "Probe.h"
#include "vantor/game/func/FuncLoaderManager.h"

using namespace support;

namespace {

class Loaders : public testing::Test {
protected:
    Ref<FuncLoader> step(const std::string& name, double seconds = 0) {
        return make<FuncLoader>(name, [=, this] {
            log.push_back(name);
            manualClock().advance(seconds);
        });
    }

    Log log;
};

TEST_F(Loaders, ASliceEndsAtABreakOrAtTheTimeLimit) {
    // Each of the four loaders is worth 0.25: A and the break give 0.5, slow uses up the time
    // limit at 0.75, and B is left for the third slice.
    GroupFuncLoader group({step("A"), FuncLoader::BREAK(), step("slow", 0.1), step("B")});
    for (const double progress : {0.5, 0.75, 1.0}) {
        group.apply();
        EXPECT_EQ(group.progress(), progress);
    }
    EXPECT_THAT(log, ElementsAre("A", "slow", "B"));
}

TEST_F(Loaders, WithoutALimitOnlyAnUnfinishedLoaderEndsASlice) {
    const auto twice = step("twice");
    // After one run this is 1 / 2 = 0.5, so the loader counts as unfinished, ends the slice before
    // B and runs again in the next one.
    twice->progressFunc = [&] { return std::ranges::count(log, "twice") / 2.0; };
    const auto inner = make<GroupFuncLoader>(FuncLoaders{step("slow", 1), FuncLoader::BREAK(), twice});
    GroupFuncLoader group({inner, step("B")});
    group.setTimeLimit(GroupFuncLoader::NO_TIME_LIMIT);
    EXPECT_NEAR(group.apply(), 1, 0.002);
    EXPECT_THAT(log, ElementsAre("slow", "twice"));
    group.apply();
    EXPECT_THAT(log, ElementsAre("slow", "twice", "twice", "B"));
}

TEST_F(Loaders, AManagerRunsOneSliceAFrameAndDestroysItself) {
    const auto last = step("B");
    FuncLoaderManager manager({step("A"), FuncLoader::BREAK(), last});
    manager.apply();
    EXPECT_THAT(log, IsEmpty());
    advanceFrames();
    EXPECT_THAT(log, ElementsAre("A"));
    advanceFrames(3);
    EXPECT_THAT(log, ElementsAre("A", "B"));
    EXPECT_TRUE(manager.isCompleted());
    // The test's own reference keeps the loader alive, so its emptied function shows that the
    // manager's end reached it.
    EXPECT_FALSE(last->func());
}

TEST_F(Loaders, AStepMayDestroyItsManager) {
    FuncLoaderManager manager;
    manager.addFuncLoader(make<FuncLoader>("", [&] { manager.destroy(); }));
    manager.addFuncLoader(step("never"));
    manager.apply();
    advanceFrames(2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Loaders, StoredCallsKeepTheirArgumentsAndAreNamedInDebugMode) {
    int sum = 0;
    const auto add = [&](int a, int b) { sum += a + b; };
    FuncObject::getApplyFunc(add, 1, 2)();
    EXPECT_EQ(FuncObject::createFuncObject(add, 10, 20)->apply(-1), -1);

    FuncLoader::isDebugMode = true;
    GroupFuncLoader group;
    group.addFuncs("Sum", {FuncObject::createFuncObject(add, 100, 0), FuncObject::createFuncObject(add, 0, 200)});
    group.apply();
    // The four stored calls add 3, 30, 100 and 200.
    EXPECT_EQ(sum, 333);
    EXPECT_THAT(traces(), ElementsAre("[Vantor] Script Loading... Sum ...", "[Vantor] Script Loading... ... ..."));
}

} // namespace
