/*
 * Runs a frame clip whose place on a juggler follows its activation: switching on adds it and
 * plays, switching off removes and pauses it. Each advance compares the frame before and after,
 * which reveals both a wrap and a change to report. Completion is heard from construction on but
 * passed along only while activated.
 */
#include "vantor/game/animation/GameMovieClip.h"

#include "vantor/game/NearlyOpaque.h"
#include "vantor/game/animation/GameJuggler.h"
#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {

GameMovieClip::GameMovieClip(std::vector<Ref<Texture>> textures, double fps, Juggler* jugglerOnActivated,
                             bool isActivated)
    : MovieClip(std::move(textures), fps), _juggler(jugglerOnActivated) {
    addEventListener(Event::COMPLETE, this, &GameMovieClip::onComplete);
    GameMovieClip::setActivated(isActivated);
    MovieClip::setAlpha(NEARLY_OPAQUE);
}

void GameMovieClip::setActivated(bool isActivated) {
    if (std::exchange(_isActivated, isActivated) == isActivated) {
        return;
    }
    setOnJuggler(_juggler, this, isActivated);
    if (!isActivated) {
        pause();
        return;
    }
    if (!loop) {
        setCurrentFrame(0);
    }
    GameMovieClip::play();
}

void GameMovieClip::replaceTextures(const std::vector<Ref<Texture>>& textures) {
    const int count = static_cast<int>(textures.size());
    // Surplus frames go from the end, so the remaining indexes still match the new textures.
    while (numFrames() > count) {
        removeFrameAt(numFrames() - 1);
    }
    for (int frame = 0; frame < count; ++frame) {
        if (frame < numFrames()) {
            setFrameTexture(frame, textures[frame]);
        } else {
            addFrame(textures[frame]);
        }
    }
}

void GameMovieClip::play() {
    if (currentFrame() == numFrames() - 1) {
        setCurrentFrame(0);
    }
    MovieClip::play();
}

void GameMovieClip::reverseFrame() {
    // Adding the count first avoids a negative number: with 5 frames, frame 0 gives (0 + 5 - 1) %
    // 5 = 4.
    setCurrentFrame((currentFrame() + numFrames() - 1) % numFrames());
}

void GameMovieClip::advanceTime(double seconds) {
    const int frameBefore = currentFrame();
    MovieClip::advanceTime(seconds);
    // A lower frame number means the clip has wrapped. With a loop start of 3, going from 7 to 0
    // lands on 3, and the callback below hears 3.
    if (loopStartIndex > 0 && currentFrame() < frameBefore) {
        setCurrentFrame(loopStartIndex);
    }
    if (onNextFrameFunc && currentFrame() != frameBefore) {
        onNextFrameFunc(currentFrame());
    }
}

void GameMovieClip::dispose() {
    MovieClip::dispose();
    onCompleteFunc = nullptr;
}

void GameMovieClip::onComplete(Event& event) {
    if (_isActivated) {
        callIfSet(onCompleteFunc, event);
    }
}

} // namespace vantor
