/*
 * Fits the game's sprite area to the stage and gives the stage's size in the sprites' units.
 */
#include "cadenzo/data/Positions.h"

#include "platform/display/Engine.h"

#include <algorithm>

namespace cadenzo {

namespace {

const platform::Size& stageSize() {
    // Read once, so the stage must have its final size before the first use.
    static const platform::Size size{platform::mainStage()->stageWidth(), platform::mainStage()->stageHeight()};
    return size;
}

} // namespace

double Positions::SCALE() {
    // The smaller ratio lets both sides fit: 2 across and 1.5 down give 1.5.
    return std::min(stageSize().width / SPRITE_WIDTH, stageSize().height / SPRITE_HEIGHT);
}

double Positions::SCALE_WIDTH() {
    return stageSize().width / SCALE();
}

double Positions::SCALE_HEIGHT() {
    return stageSize().height / SCALE();
}

} // namespace cadenzo
