/*
 * Builds the animated colours behind a play's analysis and its result. Both results go through one
 * helper, which lays a wandering glow over a four-colour blend and lets touches through; the
 * analysis background is a blend alone, whose colours are swapped about by property jugglers.
 */
#include "cadenzo/game/Backdrops.h"

#include "cadenzo/desk/components/Glows.h"
#include "vantor/display/animation/juggler/SwapPropertyJuggler.h"

namespace cadenzo {

namespace {

Ref<DisplayObject> createResultBackdrop(const std::array<std::uint32_t, 4>& ground, std::uint32_t glowColor,
                                        const std::vector<std::string>& path = {}) {
    const Ref<Sprite> backdrop =
        stackLayers({createBlend(ground, 0.95), createWanderingGlow(glowColor, {0, 0.7, 0, 0}, 0.5, "easeIn", path)});
    backdrop->setTouchable(false);
    return backdrop;
}

} // namespace

Ref<DisplayObject> createAnalysisBackground() {
    const Ref<Quad> background = createBlend({0x4A1D96, 0x8A1E78, 0x14286E, 0x241047});
    // Channel by channel: on its way from one packed colour to another, a number passes through all the others.
    for (const std::string channel : {"red", "green", "blue"}) {
        // Each channel has its own juggler, but all get the same 0.7 and the same order, 0, 1, 3,
        // 2, so for red the queue is red0, red1, red3, red2.
        make<SwapPropertyJuggler>(background, 0.7)->queueProperties = {channel + "0", channel + "1", channel + "3",
                                                                       channel + "2"};
    }
    return background;
}

Ref<DisplayObject> createCongradBackgroundFunc() {
    return createResultBackdrop({0x1B2370, 0x3F1983, 0x241047, 0x0E1A4F}, 0x6EC8FF);
}

Ref<DisplayObject> createFailureBackgroundFunc() {
    return createResultBackdrop({0x333333, 0x333333, 0x000000, 0x000000}, 0xFF5A4F, {"alpha0", "alpha1"});
}

} // namespace cadenzo
