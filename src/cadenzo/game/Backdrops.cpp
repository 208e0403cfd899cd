#include "cadenzo/game/Backdrops.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "vantor/display/animation/juggler/SwapPropertyJuggler.h"

namespace cadenzo {

namespace {

/// Top-left, top-right, bottom-left, bottom-right.
using Corners = std::array<std::uint32_t, 4>;
constexpr int TOP_RIGHT = 1;

Ref<Quad> createBlend(const Corners& colors) {
    auto quad = make<Quad>(1, 1);
    for (int corner = 0; corner < 4; ++corner) {
        quad->setVertexColor(corner, colors[corner]);
    }
    return quad;
}

/// A glow that wanders over a dark ground, through the corners of `path`.
Ref<DisplayObject> createResultBackdrop(const Corners& ground, std::uint32_t glowColor, std::vector<std::string> path) {
    const Ref<Quad> base = createBlend(ground);
    base->setAlpha(0.95);
    const auto glow = make<Quad>(1, 1, glowColor);
    for (int corner = 0; corner < 4; ++corner) {
        glow->setVertexAlpha(corner, corner == TOP_RIGHT ? 0.7 : 0);
    }
    make<SwapPropertyJuggler>(glow, 0.5, "easeIn")->queueProperties = std::move(path);

    auto backdrop = make<Sprite>();
    backdrop->setTouchable(false);
    backdrop->addChild(base);
    backdrop->addChild(glow);
    return backdrop;
}

} // namespace

Ref<DisplayObject> createAnalysisBackground() {
    const Ref<Quad> background = createBlend({0x4A1D96, 0x8A1E78, 0x14286E, 0x241047});
    make<SwapPropertyJuggler>(background, 0.7)->queueProperties = {"color0", "color1", "color3", "color2"};
    return background;
}

Ref<DisplayObject> createCongradBackgroundFunc() {
    return createResultBackdrop({0x1B2370, 0x3F1983, 0x241047, 0x0E1A4F}, 0x6EC8FF,
                                {"alpha0", "alpha1", "alpha3", "alpha2"});
}

Ref<DisplayObject> createFailureBackgroundFunc() {
    return createResultBackdrop({0x333333, 0x333333, 0x000000, 0x000000}, 0xFF5A4F, {"alpha0", "alpha1"});
}

} // namespace cadenzo
