#pragma once

#include "platform/display/Image.h"
#include "platform/tween/Juggler.h"

namespace platform {

/// A flip-book of textures, played by a juggler. Frames count from 0. It dispatches `Event::COMPLETE` whenever its
/// last frame has had its time.
class MovieClip : public Image, public IAnimatable {
public:
    explicit MovieClip(std::vector<Ref<Texture>> textures, double fps = 12);

    virtual void play() { _isPlaying = true; }
    void pause() { _isPlaying = false; }
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return _isPlaying && !isComplete(); }
    bool isComplete() const { return !loop && _position >= numFrames(); }

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);
    Texture* getFrameTexture(int frame) const { return _frames.at(frame); }
    void setFrameTexture(int frame, Texture* texture);
    void addFrame(Texture* texture) { _frames.emplace_back(texture); }
    void removeFrameAt(int frame);
    double fps() const { return _fps; }
    void setFps(double fps);
    double totalTime() const { return numFrames() / _fps; }
    double currentTime() const { return _position / _fps; }

    void advanceTime(double seconds) override;

    bool loop = true;

private:
    std::vector<Ref<Texture>> _frames;
    double _fps = 12;
    /// In frames, with the elapsed share of the current one.
    double _position = 0;
    bool _isPlaying = true;
};

} // namespace platform
