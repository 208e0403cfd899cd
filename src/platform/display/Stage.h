#pragma once

#include "platform/display/Sprite.h"

namespace platform {

/// The top of a display tree. It takes the touches that hit nothing else, and passes on the window's
/// `KeyboardEvent`s.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height) : _size{width, height} {}

    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }
    void setStageSize(double width, double height) { _size = {width, height}; }

    /// Lets a key (by its `KeyboardEvent::position`) stand in for a finger on `object`: going down and up, it begins
    /// and ends a touch in the object's middle, unless something else would take that touch. The binding lasts as
    /// long as the object.
    void bindKey(DisplayObject* object, std::uint32_t key);
    /// The objects bound to `key`, oldest first.
    std::vector<DisplayObject*> objectsBoundTo(std::uint32_t key) const;

    DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;

    std::uint32_t color = 0x000000;
    /// In radians. It has no effect at depth 0.
    double fieldOfView = 1;

private:
    Size _size;
    std::vector<std::pair<std::uint32_t, Weak<DisplayObject>>> _keyBindings;
};

} // namespace platform
