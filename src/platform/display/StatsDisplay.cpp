/*
 * Adds up frames and their seconds, and writes the average rate and the draw count each time half
 * a second has gathered.
 */
#include "platform/display/StatsDisplay.h"

#include "platform/core/Runtime.h"
#include "platform/display/Display.h"
#include "platform/text/DeviceText.h"

#include <fmt/core.h>

namespace platform {

StatsDisplay::StatsDisplay() : _text(make<DeviceText>()) {
    name = NAME;
    _text->setFormat({.size = 9, .color = 0xFFFFFF, .leftMargin = 2});
    // Added before the text, so that it lies behind it.
    addChild(make<Quad>(56, 24, 0x000000));
    addChild(_text);
    Runtime::current().addEventListener(Event::ENTER_FRAME, this, &StatsDisplay::onEnterFrame);
}

void StatsDisplay::onEnterFrame(Event& event) {
    ++_frames;
    _seconds += event.data.toNumber();
    if (_seconds >= 0.5) {
        // 30 frames in 0.5 seconds show as 60.0.
        _text->setText(fmt::format("FPS {:.1f}\nDraws {}", _frames / _seconds, Display::current().drawCount()));
        _frames = 0;
        _seconds = 0;
    }
}

} // namespace platform
