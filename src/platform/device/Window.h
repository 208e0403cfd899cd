#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/Touch.h"

#include <cstdint>
#include <map>
#include <string>

union SDL_Event;

namespace platform {

/// The desktop window that stands in for a phone: it shows the screen, evenly scaled, and turns the desktop's input
/// into touches, keys and life-cycle events.
class Window : public Object {
public:
    /// Opens as large as fits the desktop.
    Window();
    /// Null while there is none, as in tests.
    static Window* current();

    /// Handles the input that has arrived. False once the player has closed the window.
    bool pumpEvents();
    /// Draws the frame, unless the app is in the background and the window still shows its last one.
    void repaint();
    bool confirm(const std::string& question) const;
    /// From stage units to the window's own coordinates.
    Matrix stageToWindow() const;

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleFinger(const SDL_Event& event);
    void touch(int id, TouchPhase phase, Point windowPoint) const;

    /// The system's finger identifiers, and the small ones that their touches carry.
    std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
    Point _mouse;
    bool _isExposed = true;
};

} // namespace platform
