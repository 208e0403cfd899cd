#pragma once

#include "platform/ui/Button.h"

namespace platform {

/// A thumb without a track, which shows how much of a scroller's content is in view and can be dragged.
/// Dragging dispatches "change".
class SimpleScrollBar : public Control {
public:
    static constexpr auto THUMB_STYLE_NAME = "ui-scroll-bar-thumb";

    void setDirection(Direction value) { change(_direction, value); }
    double value() const { return _value; }
    /// `page` is the length in view; the value runs from 0 to `maximum`.
    void setRange(double value, double maximum, double page);
    Button* thumb() const { return _thumb; }

protected:
    void initialize() override;
    Size measure() override;
    void layout() override;

private:
    void onThumbTouch(TouchEvent& event);
    double trackLength() const;
    double thumbLength() const;

    Direction _direction = Direction::Vertical;
    double _value = 0;
    double _maximum = 0;
    double _page = 0;
    double _grabOffset = 0;
    Ref<Button> _thumb;
    TouchTracker _touch;
};

using ScrollBarFactory = std::function<Ref<SimpleScrollBar>()>;

} // namespace platform
