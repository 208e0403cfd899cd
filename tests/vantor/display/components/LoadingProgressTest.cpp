/*
 * Checks the progress indicators and the movie that one of them plays. BaseLoadingProgress tweens
 * a value towards 100, and SWFLoadingProgress turns that value into a frame of an SWFObject it
 * creates once it is on the stage. The movie sits in the engine's native overlay, so the tests
 * count the overlay's children to see whether it has come or gone.
 */
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"
#include "support/ThemedStage.h"
#include "vantor/display/components/SWFLoadingProgress.h"

using namespace support;
using namespace vantor;

namespace {

struct Loading : testing::Test {
    Loading() { startEngine(); }

    static int moviesShown() { return Engine::current()->nativeOverlay()->numChildren(); }

    const std::filesystem::path movie = assetPath("movies/loading.xml");
};

TEST_F(Loading, ARunningTweenIsReaimedAndKeepsItsEnd) {
    const auto progress = onStage(make<BaseLoadingProgress>(-5));
    EXPECT_EQ(progress->value(), 0);
    // Holding a reference keeps the finished tween alive, so that a new one cannot get the same
    // address and spoil the last comparison.
    const Ref<Tween> first = progress->updateProgress(40, 1);
    advance(0.5);
    // The running tween gets the new target of 100 but keeps its first length: it is over after 1
    // second, not after 9.
    EXPECT_EQ(progress->updateProgress(100, 9), first.get());
    EXPECT_FALSE(progress->isCompleted());
    advance(0.55);
    EXPECT_TRUE(progress->isCompleted());
    EXPECT_NE(progress->updateProgress(100), first.get());
}

TEST_F(Loading, TheMovieShowsTheValueInTheCornerAndGoesWithTheIndicator) {
    const auto progress = make<SWFLoadingProgress>(movie, 50);
    // These must be set before the indicator is staged, as that is when the movie is made and
    // takes them over.
    progress->initProperties = {{"scaleX", 0.25}, {"scaleY", 0.25}};
    progress->autoFillBackgroundSkin = true;
    progress->setBackgroundSkin(make<Quad>(1, 1));
    EXPECT_TRUE(progress->isCompleted()) << "there is no movie to wait for yet";
    onStage(progress);

    const SWFObject* clip = progress->movieClip();
    EXPECT_EQ(boxOf(progress->backgroundSkin()), (Rectangle{0, 0, 360, 640}));
    // A value of 50 out of 100 stands for half of the movie's frames.
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames() / 2);
    EXPECT_EQ((Point{clip->x() + clip->width(), clip->y() + clip->height()}), (Point{360, 640}));
    EXPECT_EQ(clip->scaleX(), 0.25);
    EXPECT_EQ(moviesShown(), 1);
    EXPECT_FALSE(progress->isCompleted());
    progress->setValue(100);
    EXPECT_TRUE(progress->isCompleted());

    progress->removeFromParent();
    EXPECT_EQ(moviesShown(), 0);
}

TEST_F(Loading, AMovieDisposedWhileItLoadsNeverArrives) {
    const auto clip = make<SWFObject>(movie);
    // Loading finishes on a later frame, so a disposal in between must also cancel this callback.
    clip->onCompleteFunc = [] { ADD_FAILURE(); };
    EXPECT_THAT([&] { clip->setOpaqueBackground(0); }, FailsWith("SWF object not load yet."));
    clip->dispose();
    advanceFrames(3);
    // A second disposal does no harm, and afterwards showing fails and the frame count is -1.
    clip->dispose();
    EXPECT_FALSE(clip->show());
    EXPECT_EQ(clip->totalFrames(), -1);
}

TEST_F(Loading, AMoviePlaysOnlyOnceShownAndLeavesWithItsOwner) {
    auto clip = make<SWFObject>(movie);
    advance(0.2);
    // Time passes, but a movie that has not been shown stays on its first frame.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->scaleX(), 1 / Engine::current()->contentScaleFactor());
    clip->show();
    advance(0.2);
    EXPECT_GT(clip->currentFrame(), 1);

    // This drops the only reference, which must take the movie off the overlay without a call to
    // dispose.
    clip = nullptr;
    advanceFrames();
    EXPECT_EQ(moviesShown(), 0);
}

TEST_F(Loading, OnlyBundledMoviesLoad) {
    EXPECT_THAT([] { make<SWFObject>("https://example.test/movie"); }, FailsWith("Unknown SWF Object."));
    // A source of the wrong kind throws at once, whereas a missing file only leaves a trace and a
    // movie that never counts as loaded.
    const auto missing = make<SWFObject>(assetPath("movies/missing.xml"));
    advanceFrames(2);
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_TRUE(traced("Cannot load movie"));
}

} // namespace
