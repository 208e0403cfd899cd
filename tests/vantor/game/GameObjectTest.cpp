#include "PlayFixture.h"
#include "platform/display/Quad.h"
#include "vantor/game/coordination/ICamera.h"
#include "vantor/game/objects/SimpleGameObject.h"
#include "vantor/game/shapes/ICollider.h"

using namespace support;

namespace {

class GameObjects : public PlayFixture {
protected:
    // These members build on one another in declaration order: the object needs the coordination,
    // and graphics is a plain pointer taken from the object, which has to outlive it.
    Ref<BaseCoordination> place = make<BaseCoordination>(10, 20, 0, 0.5);
    Ref<SimpleGameObject> object = make<SimpleGameObject>(timer, script, place, plane, plane);
    FrameCollection2D* graphics = object->graphics();
};

TEST_F(GameObjects, TheirPicturesFollowThemIntoAMirrorAndOutAgain) {
    script->addGameObject(object);
    place->setScaleX(2);
    place->setMirrorX(true);
    start();
    EXPECT_EQ(graphics->parent(), plane);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_THAT((std::array{graphics->x(), graphics->y(), graphics->rotation(), graphics->scaleX()}),
                ElementsAre(10, 20, 0.5, -2));
    // Further frames must not apply the mirror again: the scale stays at -2 and does not flip back
    // to 2.
    advance(0.1);
    EXPECT_EQ(graphics->scaleX(), -2);
    place->setMirrorX(false);
    drawPlanes();
    EXPECT_EQ(graphics->scaleX(), 2);

    // While the collection follows a coordination, a direct move is refused with a trace and x
    // keeps its value of 10.
    graphics->setX(99);
    EXPECT_EQ(graphics->x(), 10);
    EXPECT_TRUE(traced("Shape collection is snapped to a coordination."));
}

TEST_F(GameObjects, AreHiddenWhileInactiveAndDroppedOnceDisposed) {
    start();
    script->addGameObject(object);
    graphics->setClipRect(Rectangle{0, 0, 5, 5});
    // Disposing hides the picture and its clip rectangle at once but leaves the coordination
    // active. The registry is given up later, during the frames that follow.
    object->dispose();
    EXPECT_FALSE(graphics->visible() || graphics->clipRect());
    EXPECT_TRUE(place->isActivated());
    advance(0.1);
    EXPECT_FALSE(object->registry());

    // A disposed object can come back: reset() restores both the visibility and the clip rectangle
    // that was set before. After destroy() the coordination and the added destroyables are gone
    // too, and a second call reports false.
    object->reset();
    EXPECT_TRUE(graphics->visible() && graphics->clipRect());
    const auto extra = make<LeafCycle>();
    object->addDestroyable(extra);
    EXPECT_TRUE(object->destroy());
    EXPECT_FALSE(object->destroy());
    EXPECT_TRUE(extra->isDestroy() && place->isDestroy());
    EXPECT_EQ(plane->numChildren(), 0);
}

TEST_F(GameObjects, MoveBetweenTheirPreAndPostCycles) {
    double seen = 0;
    // The post cycle is added first but still runs after the pre cycle, so within one update() it
    // reads 10 + 1 = 11.
    object->addPostCycle(make<Probe>([&] { seen = place->x(); }));
    object->addPreCycle(make<Probe>([&] { place->moveBy(1); }));
    object->init();
    object->update();
    EXPECT_EQ(seen, 11);
}

TEST_F(GameObjects, ShowACollectionThatIsAddedLater) {
    object->init();
    const auto other = make<BaseGameObject>(timer, nullptr);
    object->setCollectionOwner(other);
    const auto shadow = make<FrameCollection2D>();
    // The object is already inited here, so the collection has to be put on its plane and given
    // the chosen owner straight away, without waiting for another init().
    object->addFrameCollection(shadow, plane);
    EXPECT_EQ(shadow->parent(), plane);
    EXPECT_EQ(shadow->owner(), other);
}

TEST_F(GameObjects, ABootedOneStandsAloneAndComesToRest) {
    object->boot();
    EXPECT_THAT([&] { object->boot(); }, FailsWith("It is not need to boot up manually."));
    EXPECT_THAT([&] { script->addGameObject(object); }, FailsWith("Double registry occur!"));
    // Two draws without a change bring the picture to rest. Moving the coordination alone does not
    // wake it, so x stays at 10; changing the pivot does, and the next draw catches up with 50.
    drawPlanes();
    drawPlanes();
    place->moveTo(50);
    drawPlanes();
    EXPECT_EQ(graphics->x(), 10);
    graphics->setPivotX(1);
    drawPlanes();
    EXPECT_EQ(graphics->x(), 50);
}

/// The little of a collider that its collection uses.
class Box : public Quad, public ICollider {
public:
    // This 4 by 4 size is the one expected in the collider's rectangle.
    Box() : Quad(4, 4) {}

    // Handing out a reference lets the collection write the computed rectangle straight into the
    // box.
    Rectangle& rect() override { return _rect; }
    bool hasChanged() const override { return _hasChanged; }
    void setChanged(bool hasChanged) override { _hasChanged = hasChanged; }
    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) override { _isActivated = isActivated; }
    MOCK_METHOD(void, resetDimension, (), (override));

    // From here on the members answer with constants or do nothing; just the rectangle and the two
    // flags carry state.
    IGameObject* owner() const override { return nullptr; }
    IShapeCollection* collection() const override { return nullptr; }
    int lifeCycle() const override { return 0; }
    void setLifeCycle(int) override {}
    int currentLifeCycle() const override { return 0; }
    std::uint32_t uid() const override { return 0; }
    std::uint32_t pathId() const override { return 0; }
    void setPathId(std::uint32_t) override {}
    std::uint32_t teamCode() const override { return 0; }
    void setTeamCode(std::uint32_t) override {}
    int level() const override { return 0; }
    int segment() const override { return 0; }
    int nodeIndex() const override { return 0; }
    void setNodeIndex(int) override {}
    ICollisionTree* node() const override { return nullptr; }
    void setNode(ICollisionTree*) override {}
    std::uint32_t inwardActionCode() const override { return 0; }
    std::uint32_t outwardActionCode() const override { return 0; }
    bool hasAction() const override { return false; }
    void offset(double, double) override {}
    void inflate(double, double) override {}
    bool setDimension(int, int, int) override { return false; }
    void removeFromNode() override {}
    ICollider* addInwardAction(IInteraction*) override { return this; }
    ICollider* addOutwardAction(IInteraction*) override { return this; }
    void applyInteractions(std::uint32_t, std::uint32_t, IGameObject*, ICollisionRect*) override {}
    void spendLifeCycle() override {}
    void switchOn() override {}
    void switchOff() override {}

private:
    Rectangle _rect;
    bool _hasChanged = false;
    bool _isActivated = true;
};

TEST_F(GameObjects, KeepTheirCollidersRectanglesInPlaneCoordinates) {
    Box box;
    // The expectation has to stand before init(), and it allows exactly one call.
    EXPECT_CALL(box, resetDimension());
    object->addCollider(&box);
    // Without rotation the rectangle stays aligned to the axes. The plane's scale of 3 must not
    // enter it: the result is (10, 20, 4, 4), not (30, 60, 12, 12).
    place->rotateTo(0);
    plane->setScale(3);
    object->init();
    drawPlanes();
    EXPECT_EQ(box.rect(), Rectangle(10, 20, 4, 4));
    EXPECT_TRUE(box.hasChanged());

    object->setActivated(false);
    EXPECT_FALSE(box.isActivated());
    // Deactivation reaches the collider itself, while the collection that holds it stays visible.
    EXPECT_TRUE(object->colliders()->visible());
    // The box is a local variable and dies before the fixture's object, so it has to leave its
    // parent first.
    box.removeFromParent();
}

TEST(FrameCollection, KeepsItsMirroringAndItsEventsToItself) {
    const auto free = make<FrameCollection2D>();
    // The mirror is kept apart from the scale: setting 3 while mirrored reads as -3, and turning
    // the mirror off gives 3 again. An alpha of 1 reads back as 0.99.
    free->setMirrorX(true);
    free->setScaleX(3);
    EXPECT_EQ(free->scaleX(), -3);
    free->setMirrorX(false);
    free->setAlpha(1);
    EXPECT_EQ(Point(free->scaleX(), free->alpha()), Point(3, 0.99));

    Log heard;
    const auto wrapper = PreventDispatcher::wrap(free, PreventDispatcher::PREVENT_RESIZE_EVENTS);
    // The cast gives both entries the same type, which a braced list in a loop requires. Of the
    // four dispatches a single change is heard and no resize.
    for (Sprite* sender : {wrapper.get(), static_cast<Sprite*>(free)}) {
        for (const char* type : {Event::RESIZE, Event::CHANGE}) {
            sender->addEventListener(type, sender, [&heard, type] { heard.emplace_back(type); });
            sender->dispatchEventWith(type);
        }
    }
    EXPECT_THAT(heard, ElementsAre("change"));
}

using Planes = PlayFixture;

TEST_F(Planes, TakeCollectionsFromEachOtherAndAreDroppedOnceDisposed) {
    const auto collection = make<FrameCollection2D>();
    const auto other = make<BasePlane>();
    other->addVisualize(collection);
    plane->init();
    plane->addVisualize(collection);
    // Adding the same collection twice is harmless to the result. Since the plane is already
    // inited, the collection is inited as it arrives, and its former plane loses it.
    plane->addVisualize(collection);
    EXPECT_TRUE(collection->isInited());
    EXPECT_EQ(collection->displayAt(), plane);
    EXPECT_EQ(other->numChildren(), 0);

    plane->dispose();
    EXPECT_THAT([&] { plane->addVisualize(collection); }, FailsWith("Never show an object in a disposed plane."));
    // The disposed plane leaves the screen's list in the next display pass, but it keeps its
    // child: dropping a plane does not empty it.
    drawPlanes();
    EXPECT_THAT(screen->planeList(), IsEmpty());
    EXPECT_EQ(plane->numChildren(), 1);
}

TEST_F(Planes, MoveBetweenScreensAndClipToTheScreensRectangle) {
    const auto other = make<BaseGameScreen>("Other");
    other->addPlane(plane);
    EXPECT_THAT(screen->planeList(), IsEmpty());
    EXPECT_EQ(plane->showIn(), other);

    plane->setScale(0.5);
    plane->setPosition(10, 20);
    // The rectangle is given in screen units and stored in the plane's own. The size becomes 100 /
    // 0.5 by 50 / 0.5, the left edge -10 / 0.5 = -20 with NaN adding nothing, and the top -20 /
    // 0.5 + 1 = -39.
    plane->clip(100, 50, NaN, 1);
    EXPECT_EQ(plane->clipRect(), Rectangle(-20, -39, 200, 100));
}

/// Scrolls each plane against its position, and lags by half when it may.
class Camera : public BaseCoordination, public ICamera {
public:
    void applyFocusOnPlane(IBasePlane* plane, bool isDelayX, bool) override {
        plane->setX(-x() * plane->hScrollSpeed() * (isDelayX ? 0.5 : 1));
    }
    bool isDelayMovementX() const override { return true; }

    // The setters below discard their values, so setDelayMovementX(false) would not end the lag
    // reported above.
    ICoordination* target() const override { return nullptr; }
    double screenX() const override { return 0; }
    double screenY() const override { return 0; }
    void setDelayMovementX(bool) override {}
    bool isDelayMovementY() const override { return false; }
    void setDelayMovementY(bool) override {}
    void focusOn(ICoordination*) override {}
    void delayMovement(double, double) override {}
    void setScreenCenter(double, double) override {}
    void setScreenCenterWithRatio(double, double) override {}
    void pan(double) override {}
    void applyTargetPosition() override {}
};

TEST_F(Planes, FollowAnActiveCameraInTheDisplayPass) {
    const auto camera = make<Camera>();
    const auto filmed = make<BaseGameScreen>("Filmed", camera);
    filmed->addPlane(plane);
    camera->moveBy(100);
    // The logic pass leaves the plane alone; the display pass scrolls it to -100 * 0.5 = -50.
    // Focusing immediately skips the lag and gives -100, and an inactive camera no longer pulls it
    // back to -50.
    filmed->update();
    EXPECT_EQ(plane->x(), 0);
    filmed->updateScreen();
    EXPECT_EQ(plane->x(), -50);
    filmed->focusCameraImmediately();
    camera->setActivated(false);
    filmed->updateScreen();
    EXPECT_EQ(plane->x(), -100);
}

} // namespace
