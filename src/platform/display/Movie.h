#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace platform {

/// A bundled animation: pictures numbered from 1 and nothing else. It loops on the runtime's frames at its own rate,
/// and never skips its last frame.
class Movie : public DisplayObject {
public:
    /// Reads the `movie` document; a missing or damaged one is an `IOError`. It starts stopped on frame 1.
    explicit Movie(const std::filesystem::path& file);

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return static_cast<int>(_frames.size()); }
    /// 0 when no frame has that label.
    int frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return _isPlaying; }
    /// The size that the movie declares, before any scaling.
    Size naturalSize() const { return _size; }

    void play();
    void stop();
    /// A number outside the movie stands for its first or last frame.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void nextFrame() { gotoAndStop(_currentFrame + 1); }
    void prevFrame() { gotoAndStop(_currentFrame - 1); }

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) override;

    /// A colour that fills the movie's area behind its pictures.
    std::optional<std::uint32_t> opaqueBackground;

private:
    struct Frame {
        std::filesystem::path file;
        std::string label;
    };

    void onEnterFrame(Event& event);

    std::vector<Frame> _frames;
    Size _size;
    double _frameRate = 30;
    double _timeInFrame = 0;
    int _currentFrame = 1;
    bool _isPlaying = false;
    /// Only the picture on show is kept in memory.
    Ref<Texture> _picture;
    int _pictureFrame = 0;
};

/// Loads a movie before the next frame, then dispatches `Event::COMPLETE` or `Event::IO_ERROR`.
class MovieLoader : public EventDispatcher {
public:
    void load(const std::filesystem::path& file);
    /// Cancels a load, or stops and drops the movie.
    void unload();
    Movie* content() const { return _content; }

private:
    Ref<Movie> _content;
    int _request = 0;
};

} // namespace platform
