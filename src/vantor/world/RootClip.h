#pragma once

#include "platform/display/Sprite.h"
#include "vantor/Prelude.h"

namespace vantor {

/// The document's own clip on the native stage: the start-up steps show their movies on it, count its frames up, and
/// ask it how much of the app has been loaded.
class RootClip : public Sprite {
public:
    /// More of the app has arrived. `Event::COMPLETE` follows when all of it has.
    static constexpr const char* PROGRESS = "progress";

    /// Puts itself on the native stage.
    RootClip();

    /// An installed app is loaded from the start; a host that streams it reports its progress here.
    void setLoadedFraction(double fraction);
    double loadedFraction() const { return _loadedFraction; }
    bool isLoaded() const { return _loadedFraction >= 1; }

    int currentFrame = 1;

private:
    double _loadedFraction = 1;
};

} // namespace vantor
