#pragma once

#include "platform/display/MovieClip.h"
#include "vantor/game/cycle/ICycle.h"

namespace vantor {

/// A flip-book that plays on a given juggler while it is activated.
class GameMovieClip : public MovieClip, public virtual IActivate {
public:
    explicit GameMovieClip(std::vector<Ref<Texture>> textures, double fps = 12, Juggler* jugglerOnActivated = nullptr,
                           bool isActivated = true);

    bool isActivated() const override { return _isActivated; }
    /// Activating rewinds a clip that does not loop.
    void setActivated(bool isActivated) override;

    /// Keeps the frame rate; the clip grows or shrinks to the number of textures.
    void replaceTextures(const std::vector<Ref<Texture>>& textures);
    /// From the last frame it starts over.
    void play() override;
    /// One frame back, wrapping round.
    void reverseFrame();

    void advanceTime(double seconds) override;
    void dispose() override;

    /// Above 0, the frame at which a looping clip goes on; those before it play only once.
    int loopStartIndex = 0;
    std::function<void(int frame)> onNextFrameFunc;
    /// Hears `Event::COMPLETE` while the clip is activated.
    std::function<void(Event&)> onCompleteFunc;

private:
    void onComplete(Event& event);

    Weak<Juggler> _juggler;
    bool _isActivated = false;
};

} // namespace vantor
