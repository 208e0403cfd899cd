#pragma once

#include "cadenzo/Prelude.h"
#include "platform/ui/Button.h"

namespace cadenzo {

/// One day on the strip of the daily rewards: its date over a tick or a cross. Today, while it is still free, wears a
/// badge instead.
class DayCell : public Button {
public:
    /// `now` is a local time in seconds.
    DayCell(double now, int daysBack, bool isTaken);

protected:
    void layout() override;

private:
    Ref<DisplayObject> _badge;
};

} // namespace cadenzo
