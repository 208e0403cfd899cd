#pragma once

namespace cadenzo {

/// The design space in which a play is laid out: 720 x 1280 units, scaled evenly to fit the stage.
struct Positions {
    static constexpr double SPRITE_WIDTH = 720;
    static constexpr double SPRITE_HEIGHT = 1280;

    /// Stage units per design unit.
    static double SCALE();
    /// The stage in design units: at least the design size, and more along one axis unless the stage is 9:16.
    static double SCALE_WIDTH();
    static double SCALE_HEIGHT();
};

} // namespace cadenzo
