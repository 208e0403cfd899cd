#pragma once

#include "platform/display/Quad.h"
#include "vantor/display/animation/juggler/EffectJuggler.h"

namespace vantor {

/// Each cycle moves the values of some channels of a quad one place along their list, so that a glow or a pattern of
/// colours travels round its corners. The channels are those of `ColorChannel`, and "buffer".
class SwapPropertyJuggler : public EffectJuggler, public Tweenable {
public:
    SwapPropertyJuggler(Quad* target, double duration, std::string transitions = "linear");

    double property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

    /// A spare channel, where a value can rest out of sight.
    double buffer = 0;
    /// Clockwise by default.
    std::vector<std::string> queueProperties = {"alpha0", "alpha1", "alpha3", "alpha2"};

protected:
    void createTweens() override;
};

} // namespace vantor
