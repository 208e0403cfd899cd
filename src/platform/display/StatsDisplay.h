#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class DeviceText;

/// A small box with the frame rate and the draw calls, refreshed twice a second.
class StatsDisplay : public Sprite {
public:
    static constexpr const char* NAME = "stats";

    StatsDisplay();

private:
    void onEnterFrame(Event& event);

    Ref<DeviceText> _text;
    int _frames = 0;
    double _seconds = 0;
};

} // namespace platform
