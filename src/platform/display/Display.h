#pragma once

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform {

/// Everything that the screen shows: the engine's stage, its overlay, and above both the native stage.
class Display {
public:
    static Display& current();

    /// In the screen's pixels. It exists before the engine does, and takes no touches.
    Stage* nativeStage() const { return _nativeStage; }

    /// Builds the frame for the area `target` of a surface, in that surface's pixels.
    const DrawList& paint(const Rectangle& target);
    /// The draw calls of the last frame built.
    std::size_t drawCount() const { return _painter.drawList().batches.size(); }

    /// What the player sees, at `scale` pixels per pixel of the screen.
    Bitmap capture(double scale = 1);
    /// The engine's stage alone, at `scale` pixels per stage unit.
    static Bitmap captureStage(double scale = 1);

private:
    Display();

    Ref<Stage> _nativeStage;
    Painter _painter;
};

} // namespace platform
