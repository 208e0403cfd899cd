#pragma once

#include <algorithm>

namespace vantor {

/// A position or a movement, with its rotation in radians in `w`. x grows to the right and y downwards.
struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;

    double lengthSquared() const { return x * x + y * y + z * z; }
    bool isSamePlace(const Vector3D& other) const { return x == other.x && y == other.y && z == other.z; }
    /// Adds x, y and z; the rotation stays.
    void incrementBy(const Vector3D& other) { *this = {x + other.x, y + other.y, z + other.z, w}; }
    /// Scales x, y and z; the rotation stays.
    void scaleBy(double factor) { *this = {x * factor, y * factor, z * factor, w}; }
};

/// Keeps the extreme of the amounts that it is given, for each component.
struct StackVector3D : Vector3D {
    void stackMax(double xa = 0, double ya = 0, double za = 0, double wa = 0) {
        *this = {{std::max(x, xa), std::max(y, ya), std::max(z, za), std::max(w, wa)}};
    }

    void stackMin(double xa = 0, double ya = 0, double za = 0, double wa = 0) {
        *this = {{std::min(x, xa), std::min(y, ya), std::min(z, za), std::min(w, wa)}};
    }

    void empty(bool resetPosition = true, bool resetAngle = true) {
        if (resetPosition) {
            x = y = z = 0;
        }
        if (resetAngle) {
            w = 0;
        }
    }
};

} // namespace vantor
