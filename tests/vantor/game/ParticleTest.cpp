/*
 * Runs particle emitters in fixed steps of 0.02 s and follows the images and quads they create
 * from birth to recycling. The fixture's factory applies each test's customise hook and notes
 * every birth in born, from which run() writes a short story of the steps. Images made by that
 * factory move by the timer, while quads are tweened on the root clock, so tests of quads render
 * RootClocks instead of stepping. Finished particles go back to pools, and several tests take them
 * out again to check their state.
 */
#include "PlayFixture.h"
#include "platform/tween/RootClocks.h"
#include "vantor/game/particles/ParticleEmitter.h"
#include "vantor/game/particles/PoolImage.h"

#include <set>

using namespace support;

namespace {

class Particles : public PlayFixture {
protected:
    /// An inited emitter at (100, 200) of images that move by the timer.
    Ref<ParticleEmitter> emitterOf(double duration, double life, double density) {
        const auto factory = [this](DisplayObject* recycled) {
            auto* image = as<PoolImage>(recycled);
            image->useTweenEngine = false;
            customise(image);
            // A recycled image is noted again at each birth, so born may hold the same object
            // several times.
            born.emplace_back(image);
            return image;
        };
        auto emitter = make<ParticleEmitter>(timer, script, make<BaseCoordination>(100, 200), plane);
        emitter->setSetting(make<ParticleSetting>(factory, ParticleClass::of<PoolImage>(), duration, life, density));
        emitter->init();
        return emitter;
    }

    /// One character a step: '+' for a birth, '.' for none, 'w' while the emitter waits.
    std::string run(ParticleEmitter& emitter, int steps) {
        std::string story;
        while (std::ssize(story) < steps) {
            const std::size_t before = born.size();
            // The update has to run before the sizes are compared, since births happen inside it.
            // Only a factory that fills born can produce a '+'.
            story += !emitter.update() ? 'w' : born.size() > before ? '+' : '.';
        }
        return story;
    }

    std::function<void(PoolImage*)> customise = [](PoolImage*) {};
    std::vector<Ref<PoolImage>> born;
};

TEST_F(Particles, ABurstEmitsWaitsIdlesAndStartsOverOnReset) {
    const auto burst = emitterOf(0.15, 0.1, 50);
    burst->disposeOnComplete = false;
    // A density of 50 gives one birth per 0.02 s step. The 0.15 s take 8 steps, the last image
    // lives 0.1 s or 5 more, and then the emitter idles because it is not disposed.
    EXPECT_EQ(run(*burst, 15), "++++++++wwwww..");
    EXPECT_EQ(burst->graphics()->numChildren(), 0);

    burst->delayDuration = 0.1;
    burst->disposeOnComplete = true;
    burst->reset();
    // The delay of 0.1 s adds 5 empty steps in front. The sixth 'w' comes from the emitter that
    // has been disposed by then.
    EXPECT_EQ(run(*burst, 19), ".....++++++++wwwwww");
    EXPECT_TRUE(burst->isDisposed());
    // Sixteen births used fewer than 8 images, so images are reused even within a burst.
    EXPECT_LT(std::set<PoolImage*>(born.begin(), born.end()).size(), 8u);
}

TEST_F(Particles, DotsRiseFromTheBottomEdgeWithoutEnd) {
    const auto dots = emitterOf(NaN, 6, 5);
    // The area is 720 wide around x = 360 and has no height, so births lie at x from 0 to 720 on y
    // = 1280.
    dots->setBornInArea(720, 0, 360, 1280)->decayParticleAt({{"y", 0}})->cacheVariateSource();
    // Five births a second are one in every 10 steps, and the second image is born in the last
    // step of this run.
    EXPECT_EQ(run(*dots, 21), "..........+.........+");
    const double x = born[1]->x();
    EXPECT_EQ(born[1]->y(), 1280);
    // 150 steps are 3 s, half of the 6 s life, so the way from 1280 to 0 stands at 640 and x is
    // unchanged.
    run(*dots, 150);
    EXPECT_EQ(Point(born[1]->x(), born[1]->y()), Point(x, 640));

    std::set<double> columns;
    for (const PoolImage* dot : born) {
        columns.insert(dot->x());
    }
    EXPECT_THAT(columns, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(720))));
    EXPECT_GT(columns.size(), 5u);
}

TEST_F(Particles, TheHooksTurnAnImageAndLengthenItsWay) {
    customise = [](PoolImage* image) {
        image->customStartPropsFunc = [](PoolImage* self) { self->setRotation(1); };
        image->customOffsetPropsFunc = [](PoolImage* self, std::string_view name) {
            // The result is added to the born value: scale starts at 2, the hook adds 2 * 1.5 = 3,
            // and the image ends at 5.
            return name == "scale" ? self->scaleX() * 1.5 : 0;
        };
    };
    const auto burst = emitterOf(0.01, 0.1, 50);
    burst->setBornProperties({{"scale", 2}, {"alpha", 1}})->cacheVariateSource(0);
    run(*burst, 6);
    EXPECT_THAT((std::array{born[0]->rotation(), born[0]->scaleY(), born[0]->alpha()}), ElementsAre(1, 5, 0.99));

    // Destroying the emitter returns its image to the pool, which hands it out with default
    // rotation and scale and without hooks, registry or parent.
    burst->destroy();
    const auto reused = PoolImage::popPoolImage();
    EXPECT_EQ(reused, born[0]);
    EXPECT_THAT((std::array{reused->rotation(), reused->scaleY()}), ElementsAre(0, 1));
    EXPECT_FALSE(reused->customStartPropsFunc || reused->registry() || reused->parent());
}

TEST_F(Particles, OtherClassesAreTweenedWhereTheyWereBornAndThenRecycled) {
    const auto quads = ParticleClass::of<Quad>();
    const auto emitter = emitterOf(0.01, 1, 50);
    emitter->setCreateParticleFunc(ParticleEmitter::buildFireFunc(), quads)->setDecayProperties({{"alpha", 0}});
    emitter->setting()->decayParticleStatic();
    // Born outside, the quad becomes a child of the plane, so it carries the emitter's position
    // (100, 200) instead of a local one.
    emitter->isBornOutside = true;
    emitter->update();
    const Ref<Quad> spark = as<Quad>(plane->children().back());
    ASSERT_TRUE(spark);
    // The mask leaves green out: red must be full and blue zero, while green may vary.
    EXPECT_EQ(spark->color() & 0xFF00FF, 0xFF0000u);
    RootClocks::timeRoot()->render(0.5);
    // Halfway through its life the alpha is 0.25 rather than 0.5, so the fade is eased, not
    // linear.
    EXPECT_THAT((std::array{spark->x(), spark->y(), spark->alpha()}), ElementsAre(100, 200, 0.25));

    RootClocks::timeRoot()->render(1);
    EXPECT_FALSE(spark->parent());
    // The finished quad waits in the list of its class with its color back to white, and it is
    // there just once.
    EXPECT_EQ(ParticleEmitter::popRecycleParticle(quads).get(), spark.get());
    EXPECT_EQ(spark->color(), 0xFFFFFFu);
    EXPECT_FALSE(ParticleEmitter::popRecycleParticle(quads));
}

TEST_F(Particles, AFinishedQuadJoinsTheListOfTheClassThatTheSettingNamesByThen) {
    const auto emitter = emitterOf(0.01, 1, 50);
    emitter->setCreateParticleFunc(ParticleEmitter::buildQuadFunc(), ParticleClass::of<Quad>());
    emitter->isBornOutside = true;
    emitter->update();
    const Ref<Quad> quad = as<Quad>(plane->children().back());
    ASSERT_TRUE(quad);

    // The class changes while the quad is still alive. The list is picked when the quad finishes,
    // so it lands under DisplayObject and the Quad list stays empty.
    emitter->setCreateParticleFunc(ParticleEmitter::buildQuadFunc(), ParticleClass::of<DisplayObject>());
    RootClocks::timeRoot()->render(1.5);
    EXPECT_FALSE(ParticleEmitter::popRecycleParticle(ParticleClass::of<Quad>()));
    EXPECT_EQ(ParticleEmitter::popRecycleParticle(ParticleClass::of<DisplayObject>()).get(), quad.get());
}

TEST_F(Particles, InsideTheEmitterOnlyAPositionOfNaNIsLeftOut) {
    const auto emitter = emitterOf(0.01, 1, 50);
    // The NaN for x is skipped and the image keeps 0, but the NaN for rotation is written through.
    emitter->setBornProperties({{"x", NaN}, {"rotation", NaN}});
    emitter->update();
    ASSERT_EQ(born.size(), 1u);
    EXPECT_EQ(born[0]->x(), 0);
    EXPECT_TRUE(std::isnan(born[0]->rotation()));
}

TEST_F(Particles, AFactoryThatRefusesARecycledParticleIsAskedForANewOne) {
    const auto emitter = emitterOf(NaN, 1, 50);
    emitter->setCreateParticleFunc(
        [](DisplayObject* recycled) { return recycled ? throw Error() : PoolImage::popPoolImage(); },
        ParticleClass::of<PoolImage>());
    emitter->update();
    EXPECT_TRUE(traced("[WARNING] Particle class not match."));
    EXPECT_EQ(emitter->graphics()->numChildren(), 1);
}

} // namespace
