#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Sprite.h"

namespace cadenzo {

class StatProxy;

inline constexpr int NUM_ACCURACY_ROWS = 5;

/// Adds the captions from "Perfect" to "Mistake" down one column, and their bars down another.
void addAccuracyRows(DisplayObjectContainer* container, StatProxy& stats, const Rectangle& captions,
                     const Rectangle& bars);

} // namespace cadenzo
