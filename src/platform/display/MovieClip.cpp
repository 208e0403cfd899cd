/*
 * Flips an image through a list of textures. `advanceTime` adds to a position counted in frames,
 * from which `currentFrame` derives the texture to show and `isComplete` the end.
 */
#include "platform/display/MovieClip.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace platform {

MovieClip::MovieClip(std::vector<Ref<Texture>> textures, double fps)
    : Image(textures.empty() ? nullptr : textures.front().get()), _frames(std::move(textures)) {
    setFps(fps);
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

int MovieClip::currentFrame() const {
    // A finished clip of 4 frames rests at position 4, which the limit turns into index 3.
    return std::min(static_cast<int>(_position), numFrames() - 1);
}

void MovieClip::setCurrentFrame(int frame) {
    setTexture(_frames.at(frame));
    _position = frame;
}

void MovieClip::setFrameTexture(int frame, Texture* texture) {
    _frames.at(frame) = texture;
    setTexture(_frames[currentFrame()]);
}

void MovieClip::removeFrameAt(int frame) {
    if (frame < 0 || frame >= numFrames() || numFrames() == 1) {
        throw RangeError("That frame cannot be removed.");
    }
    _frames.erase(_frames.begin() + frame);
    setCurrentFrame(currentFrame());
}

void MovieClip::setFps(double fps) {
    if (!(fps > 0)) {
        throw ArgumentError("A clip's frame rate must be positive.");
    }
    _fps = fps;
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying() || !(seconds > 0)) {
        return;
    }
    _position += seconds * _fps;
    const bool hasEnded = _position >= numFrames();
    if (hasEnded) {
        // With 5 frames, position 5.25 wraps to 0.25 when looping. Otherwise it rests at 5, the
        // value that `isComplete` tests for.
        _position = loop ? std::fmod(_position, numFrames()) : numFrames();
    }
    setTexture(_frames[currentFrame()]);
    // Comes last, so that listeners find the new position and texture in place.
    if (hasEnded) {
        dispatchEventWith(Event::COMPLETE);
    }
}

} // namespace platform
