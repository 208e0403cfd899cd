#pragma once

#include "platform/display/Movie.h"
#include "vantor/Prelude.h"

namespace vantor {

/// Plays a bundled movie on the engine's overlay, above the whole stage. Until the movie has loaded, and again once it
/// is disposed, it ignores every request and answers neutral values, so its owner can drive it from the first frame.
///
/// Tweenable by "x", "y", "scaleX" and "scaleY".
class SWFObject : public Tweenable {
public:
    /// Starts loading at once. A movie that fails to load is traced, and never arrives.
    explicit SWFObject(const std::filesystem::path& swf);
    ~SWFObject() override;

    bool isLoaded() const { return _movie != nullptr; }
    bool isShowed() const { return _movie && _movie->parent(); }

    int currentFrame() const { return _movie ? _movie->currentFrame() : 0; }
    int totalFrames() const { return _movie ? _movie->totalFrames() : -1; }
    bool isPlaying() const { return _movie && _movie->isPlaying(); }
    double x() const { return _movie ? _movie->x() : 0; }
    double y() const { return _movie ? _movie->y() : 0; }
    /// A loaded movie starts at one pixel of the screen for each of its own.
    double scaleX() const { return _movie ? _movie->scaleX() : 1; }
    double scaleY() const { return _movie ? _movie->scaleY() : 1; }
    double width() const { return _movie ? _movie->naturalSize().width * scaleX() : NaN; }
    double height() const { return _movie ? _movie->naturalSize().height * scaleY() : NaN; }
    void setX(double x) { setProperty("x", x); }
    void setY(double y) { setProperty("y", y); }
    void setScaleX(double scaleX) { setProperty("scaleX", scaleX); }
    void setScaleY(double scaleY) { setProperty("scaleY", scaleY); }
    double property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

    std::optional<std::uint32_t> opaqueBackground() const { return _movie ? _movie->opaqueBackground : std::nullopt; }
    /// Throws before the load.
    void setOpaqueBackground(std::optional<std::uint32_t> color);

    /// At `index` of the overlay, or on top. False before the load.
    bool show(bool autoPlay = true, int index = -1);
    void play() { control(&Movie::play); }
    void stop() { control(&Movie::stop); }
    /// Frames count from 1.
    void playFromFrame(int frame) { control(&Movie::gotoAndPlay, frame); }
    void playFromFrame(std::string_view label) { playFromFrame(frameOf(label)); }
    void stopAtFrame(int frame) { control(&Movie::gotoAndStop, frame); }
    void stopAtFrame(std::string_view label) { stopAtFrame(frameOf(label)); }
    void nextFrame() { control(&Movie::nextFrame); }
    void prevFrame() { control(&Movie::prevFrame); }
    /// A bundled movie has no others nested in it.
    void stopAllMovies() { stop(); }

    void removeFromParent(bool dispose = false);
    /// Also cancels a load that is under way.
    void dispose();

    std::function<void()> onCompleteFunc;

private:
    template <class... Args>
    void control(void (Movie::*operation)(Args...), Args... args) {
        if (_movie) {
            (_movie.get()->*operation)(args...);
        }
    }
    int frameOf(std::string_view label) const { return _movie ? _movie->frameOfLabel(label) : 0; }
    void onLoaded();

    Ref<Movie> _movie;
    Ref<MovieLoader> _loader;
};

} // namespace vantor
