/*
 * Builds the factories behind the emitter's quad particles. Each public function wraps its colour
 * rule in a lambda and passes it to `quadsOf`, whose factory asks that rule again for every quad
 * it makes.
 */
#include "platform/display/Quad.h"
#include "vantor/display/GfxUtils.h"
#include "vantor/game/particles/ParticleEmitter.h"

namespace vantor {
namespace {

CreateParticleFunc quadsOf(double width, double height, std::function<std::uint32_t()> nextColor) {
    // Captures by copy, because the factory outlives this call and its arguments.
    return [=](DisplayObject*) {
        const auto quad = make<Quad>(width, height, nextColor());
        quad->alignPivot();
        quad->setTouchable(false);
        return quad;
    };
}

} // namespace

CreateParticleFunc ParticleEmitter::buildQuadFunc(Quad*, std::uint32_t color, double width, double height) {
    return quadsOf(width, height, [=] { return color; });
}

CreateParticleFunc ParticleEmitter::buildRandomColorQuadFunc(Quad*, std::uint32_t lowerColor, std::uint32_t upperColor,
                                                             double width, double height) {
    // The bounds are fixed now, but the colour is drawn when a quad is made, so particles of one
    // factory can differ.
    return quadsOf(width, height, [=] { return GfxUtils::getRandomColor(lowerColor, upperColor); });
}

CreateParticleFunc ParticleEmitter::buildRandomMonoFunc(Quad*, std::uint32_t lowerGrey, std::uint32_t upperGrey,
                                                        double width, double height) {
    return quadsOf(width, height, [=] { return GfxUtils::getRandomMonoColor(lowerGrey, upperGrey); });
}

} // namespace vantor
