/*
 * Drives a batching juggler and a movie clip from a hand-advanced clock, so that every delay and
 * frame change falls on a known second. The juggler test empties its log after each tick to see
 * what that tick released; the clip tests compare frame numbers and texture identities.
 */
#include "Probe.h"
#include "vantor/game/animation/GameJuggler.h"
#include "vantor/game/animation/GameMovieClip.h"

using namespace support;

namespace {

std::vector<Ref<Texture>> frames(std::size_t count) {
    std::vector<Ref<Texture>> textures;
    while (textures.size() < count) {
        // Each entry is a separate texture object, so comparing references tells which frame is
        // shown.
        textures.push_back(Texture::fromColor(1, 1));
    }
    return textures;
}

TEST(GameJuggler, ReleasesABatchOnlyAfterThePreviousOneHasFinished) {
    Juggler clock;
    GameJuggler juggler(&clock);
    Log log;
    const auto note = [&](const char* name) { log.emplace_back(name); };
    juggler.pushFunction(note, 1, "A");
    juggler.pushAnimation(make<LeafCycle>());
    juggler.pushFunction(note, 2, "B");
    juggler.setBreakPoint();
    juggler.pushFunction(note, 0, "C");
    clock.advanceTime(5);
    EXPECT_THAT(log, IsEmpty());

    juggler.setActivated(true);
    // A is due at 1 s and B at 2 s. C has no delay but stands behind the break point, so it waits
    // for the tick after B.
    for (const Log& expected : {Log{"A"}, Log{"B"}, Log{"C"}}) {
        clock.advanceTime(1);
        EXPECT_EQ(std::exchange(log, {}), expected);
    }
    EXPECT_FALSE(juggler.isBusy() || juggler.hasPending());
}

TEST(GameMovieClip, PlaysItsIntroductionOnceAndRestsWhileInactive) {
    Juggler clock;
    const auto clip = make<GameMovieClip>(frames(4), 1, &clock);
    std::vector<int> shown;
    int completions = 0;
    clip->loopStartIndex = 2;
    clip->onNextFrameFunc = [&](int frame) { shown.push_back(frame); };
    clip->onCompleteFunc = [&](Event&) { ++completions; };
    // The half second keeps later ticks off the frame boundaries: 1.5 s shows frame 1, 3.5 s frame
    // 3, and 4.5 s wraps to frame 2 instead of 0, as does 6.5 s, which makes two completions.
    clock.advanceTime(0.5);
    for (int second = 0; second < 6; ++second) {
        clock.advanceTime(1);
    }
    clip->setActivated(false);
    clock.advanceTime(1);
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 2, 3, 2));
    EXPECT_EQ(completions, 2);

    clip->loop = false;
    clip->setActivated(true);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->reverseFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->play();
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST(GameMovieClip, GrowsAndShrinksToItsNewTextures) {
    const auto clip = make<GameMovieClip>(frames(10));
    clip->setCurrentFrame(9);
    for (const int count : {12, 8}) {
        const auto textures = frames(count);
        clip->replaceTextures(textures);
        EXPECT_EQ(clip->numFrames(), count);
        EXPECT_EQ(clip->getFrameTexture(count - 1), textures.back());
        // After shrinking to 8, frame 9 no longer exists; at() would throw if the clip kept that
        // index.
        EXPECT_EQ(clip->texture(), textures.at(clip->currentFrame()));
    }
}

} // namespace
