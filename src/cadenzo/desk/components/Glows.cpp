/*
 * Builds the coloured squares of a moving background: still blends, glows whose corners fade in
 * turn through a SwapPropertyJuggler, and the sprite that stacks them.
 */
#include "cadenzo/desk/components/Glows.h"

#include "vantor/display/animation/juggler/SwapPropertyJuggler.h"

namespace cadenzo {

Ref<Quad> createBlend(const std::array<std::uint32_t, 4>& colors, double alpha) {
    auto blend = make<Quad>(1, 1);
    blend->setAlpha(alpha);
    for (int corner = 0; corner < 4; ++corner) {
        blend->setVertexColor(corner, colors[corner]);
    }
    return blend;
}

Ref<Quad> createWanderingGlow(std::uint32_t color, const std::array<double, 4>& alphas, double seconds,
                              const std::string& transition, const std::vector<std::string>& path) {
    auto glow = make<Quad>(1, 1, color);
    // Set before the effect is made, as these are the values it passes from corner to corner.
    for (int corner = 0; corner < 4; ++corner) {
        glow->setVertexAlpha(corner, alphas[corner]);
    }
    const auto effect = make<SwapPropertyJuggler>(glow, seconds, transition);
    // An empty path leaves the effect its own default order.
    if (!path.empty()) {
        effect->queueProperties = path;
    }
    return glow;
}

Ref<Sprite> stackLayers(const std::vector<Ref<Quad>>& layers) {
    auto stack = make<Sprite>();
    for (Quad* layer : layers) {
        stack->addChild(layer);
    }
    return stack;
}

} // namespace cadenzo
