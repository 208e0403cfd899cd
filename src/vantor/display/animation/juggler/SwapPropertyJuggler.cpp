/*
 * Passes channel values round a list by tweening the juggler itself: it is the object of its own
 * tweens, and hands their reads and writes on to the quad or to `buffer`.
 */
#include "vantor/display/animation/juggler/SwapPropertyJuggler.h"

#include "vantor/display/animation/ColorChannel.h"

namespace vantor {

SwapPropertyJuggler::SwapPropertyJuggler(Quad* target, double duration, std::string transitions)
    : EffectJuggler(target, duration, std::move(transitions)) {}

// Without a living quad a channel reads as 0, and `setProperty` drops the write.
double SwapPropertyJuggler::property(std::string_view name) const {
    if (const auto channel = ColorChannel::named(name)) {
        const auto* quad = as<Quad>(target());
        return quad ? channel->read(*quad) : 0;
    }
    return name == "buffer" ? buffer : Tweenable::property(name);
}

void SwapPropertyJuggler::setProperty(std::string_view name, double value) {
    if (const auto channel = ColorChannel::named(name)) {
        if (auto* quad = as<Quad>(target())) {
            channel->write(*quad, value);
        }
    } else if (name == "buffer") {
        buffer = value;
    } else {
        Tweenable::setProperty(name, value);
    }
}

void SwapPropertyJuggler::createTweens() {
    const std::size_t count = queueProperties.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding `count` keeps the unsigned index from going below zero: of four channels, the
        // first takes its goal from index (0 + 4 - 1) % 4 = 3. The goals are read before a tween
        // has moved anything.
        _lastTween = tweenProperty(this, queueProperties[i], property(queueProperties[(i + count - 1) % count]));
    }
    EffectJuggler::createTweens();
}

} // namespace vantor
