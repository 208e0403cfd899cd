/*
 * Registers cycles with a node and checks which of them are updated, in what order, and when they
 * leave. A node updates its active children in a pass; a disposed child stays registered until a
 * pass takes it out and drops it or hands it to a bin or pool. `Probe` children write their names
 * to the shared log or run a callback, and `pass` empties the log for the next round.
 */
#include "Probe.h"
#include "vantor/display/animation/juggler/CycleJuggler.h"
#include "vantor/game/cycle/batch/BatchDestroy.h"
#include "vantor/game/cycle/pool/RecycleUtils.h"

using namespace support;

namespace {

class Node : public testing::Test {
protected:
    ICycle* add(const std::string& name) { return node.registerCycle(make<Probe>(log, name)); }
    Log pass() {
        node.update();
        return std::exchange(log, {});
    }

    NodeCycle node;
    Log log;
};

TEST_F(Node, FillsAFreedSlotWithItsLastChild) {
    add("A");
    ICycle* b = add("B");
    add("C");
    add("D");
    // Registering again changes nothing: B still runs once.
    node.registerCycle(b);
    EXPECT_THAT(pass(), ElementsAre("A", "B", "C", "D"));
    node.unregister(b);
    // D, the last child, moves into the slot of B, so a removal does not keep the order.
    EXPECT_THAT(pass(), ElementsAre("A", "D", "C"));
    EXPECT_FALSE(b->isDisposed());
}

TEST_F(Node, KeepsACycleInOneRegistry) {
    ICycle* a = add("A");
    NodeCycle other;
    EXPECT_THAT([&] { other.registerCycle(a); }, FailsWith("Double registry occur!"));
    EXPECT_THAT([&] { other.unregister(a); }, FailsWith("Cannot unregister."));
    EXPECT_THAT([&] { a->setRegistry(&other); }, FailsWith("Register before unregister."));
    EXPECT_EQ(a->registry(), &node);

    // Names the node as its registry without being among its children, which the node has to
    // notice.
    LeafCycle impostor;
    impostor.setRegistry(&node);
    EXPECT_THAT([&] { node.unregister(&impostor); }, FailsWith("Inproper registry value."));
}

TEST_F(Node, TakesChangesInTheMiddleOfAPass) {
    ICycle* resting = add("resting");
    resting->setActivated(false);
    ICycle* quitter = node.registerCycle(make<Probe>([&] {
        quitter->dispose();
        add("late");
    }));
    node.init();

    // The child added during the pass is inited and updated in that same pass, but the disposed
    // one remains registered until the next.
    EXPECT_THAT(pass(), ElementsAre("late"));
    EXPECT_TRUE(node.children().back()->isInited());
    EXPECT_TRUE(node.isRegistered(quitter));
    EXPECT_THAT(pass(), ElementsAre("late"));
    EXPECT_FALSE(node.isRegistered(quitter));
    EXPECT_TRUE(node.isRegistered(resting));
}

TEST_F(Node, KeepsADisposedChildThatALaterChildResets) {
    LeafCycle revived;
    node.registerCycle(&revived);
    // Placed after the disposed child, so the reset comes when the pass has already gone by it.
    node.registerCycle(make<Probe>([&] { revived.reset(); }));
    revived.dispose();
    pass();
    EXPECT_TRUE(node.isRegistered(&revived));
}

TEST_F(Node, PassesItsActivationOnUnlessToldNotTo) {
    ICycle* a = add("A");
    node.setActivated(false);
    EXPECT_FALSE(a->isActivated());
    node.hasBatchActivate = false;
    node.setActivated(true);
    EXPECT_FALSE(a->isActivated());
}

TEST(Cycle, ResetRestoresTheActivationItWasInitedWith) {
    LeafCycle cycle;
    cycle.setActivated(false);
    cycle.init();
    cycle.setActivated(true);
    cycle.reset();
    EXPECT_FALSE(cycle.isActivated());
}

// Stays undisposed even when `dispose` is called, which gives `destroy` something to report.
struct Stubborn : LeafCycle {
    void dispose() override {}
};

TEST_F(Node, IsDestroyedOnceAndReportsChildrenThatStayUndisposed) {
    ICycle* a = add("A");
    node.registerCycle(make<Stubborn>());
    EXPECT_TRUE(node.destroy(true));
    EXPECT_FALSE(node.destroy(true));
    EXPECT_TRUE(a->isDisposed());
    EXPECT_THAT(traces(), ElementsAre(testing::MatchesRegex(
                              R"(\[WARNING\] Destroyed but NOT disposed: vantor::NodeCycle => .*Stubborn)")));
}

TEST_F(Node, HandsRecyclableChildrenToTheirBinOrPool) {
    NodeCycle bin;
    auto* binned = as<LeafCycle>(add("binned"));
    auto* pooled = as<LeafCycle>(add("pooled"));
    binned->setRecycle("note", &bin);
    pooled->setRecycle("note");
    binned->dispose();
    pooled->dispose();
    pass();
    EXPECT_TRUE(bin.isRegistered(binned));

    // Nothing can be taken before `init`, though the pass has already handed the item over. Taking
    // it afterwards revives it and removes it from the pool, so the next call finds nothing.
    EXPECT_FALSE(RecycleUtils::reuseItem("note"));
    RecycleUtils::init();
    EXPECT_EQ(RecycleUtils::reuseItem("note").get(), pooled);
    EXPECT_FALSE(pooled->isDisposed());
    EXPECT_FALSE(RecycleUtils::reuseItem("note"));

    RecycleUtils::recycleItem(pooled);
    RecycleUtils::destroy();
    EXPECT_TRUE(pooled->isDestroy());
}

TEST(BatchDestroy, SparesWhatWasRemoved) {
    LeafCycle spared;
    LeafCycle doomed;
    BatchDestroy batch;
    batch.addChild(&spared);
    batch.addChild(&doomed);
    batch.removeChild(&spared);
    batch.destroy();
    EXPECT_FALSE(spared.isDestroy());
    EXPECT_TRUE(doomed.isDestroy());
}

TEST(CycleJuggler, StartsItsCyclesInTheFrameInWhichTheDelayRunsOut) {
    int updates = 0;
    CycleJuggler juggler;
    juggler.delay = 0.5;
    const ICycle* cycle = juggler.registerCycle(make<Probe>([&] { ++updates; }));
    // Steps of 0.2 reach 0.6 in the third frame, past the delay of 0.5, so the counts are 0, 0, 1,
    // 2. Initing does not wait for the delay.
    for (const int expected : {0, 0, 1, 2}) {
        juggler.advanceTime(0.2);
        EXPECT_TRUE(cycle->isInited());
        EXPECT_EQ(updates, expected);
    }
}

} // namespace
