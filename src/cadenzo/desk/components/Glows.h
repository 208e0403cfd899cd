#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

// The layers that moving backgrounds are made of. Each is one unit square, to be stretched with its stack. Corners go
// top-left, top-right, bottom-left, bottom-right.
namespace cadenzo {

Ref<Quad> createBlend(const std::array<std::uint32_t, 4>& colors, double alpha = 1);
/// While it is on the stage, its corners' alphas move one place along `path` every `seconds`; by default, clockwise.
Ref<Quad> createWanderingGlow(std::uint32_t color, const std::array<double, 4>& alphas, double seconds,
                              const std::string& transition = "linear", const std::vector<std::string>& path = {});
/// Bottom first.
Ref<Sprite> stackLayers(const std::vector<Ref<Quad>>& layers);

} // namespace cadenzo
