#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Sprite.h"
#include "vantor/game/coordination/Vector3D.h"

namespace cadenzo {

/// Moves a picture to `point`; the depth applies only to pictures that have one.
inline void placeAt(DisplayObject* picture, Vector3D point) {
    picture->setPosition(point.x, point.y);
    if (auto* deep = as<Sprite3D>(picture)) {
        deep->z = point.z;
    }
}

/// Where something that starts at `from` is after `seconds`.
inline Vector3D travel(Vector3D from, Vector3D velocity, double seconds) {
    velocity.scaleBy(seconds);
    from.incrementBy(velocity);
    return from;
}

inline Vector3D placeOf(const DisplayObject* picture) {
    const auto* deep = as<const Sprite3D>(picture);
    return {picture->x(), picture->y(), deep ? deep->z : 0};
}

} // namespace cadenzo
