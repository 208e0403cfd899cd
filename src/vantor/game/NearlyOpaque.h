#pragma once

namespace vantor {

/// The alpha of planes, shape collections, clips and particles that are meant to look solid.
inline constexpr double NEARLY_OPAQUE = 0.99;

} // namespace vantor
