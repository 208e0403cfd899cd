/*
 * Passes tweened alpha and colour on to a display object. The dummy keeps its own copy of both,
 * writes each change through to the target and then puts the pinned corners back. Names with a
 * corner go straight to the quad, and names it does not know, or corners of a target that is no
 * quad, go to Tweenable.
 */
#include "vantor/display/animation/TweenDummy.h"

#include "platform/display/Quad.h"
#include "vantor/display/animation/ColorChannel.h"
#include "vantor/display/animation/TweenUtils.h"

namespace vantor {
namespace {

// Does nothing unless the target is a quad. Entries past the fourth are ignored, and a short list
// leaves the remaining corners alone: {0xFF0000, -1} sets only corner 0.
template <class T>
void pinCorners(DisplayObject* target, ColorChannel::Kind kind, const std::vector<T>& values) {
    auto* quad = as<Quad>(target);
    for (int corner = 0; quad && corner < std::min<int>(4, std::ssize(values)); ++corner) {
        if (values[corner] >= 0) {
            ColorChannel{kind, corner}.write(*quad, values[corner]);
        }
    }
}

} // namespace

TweenDummy::TweenDummy(DisplayObject* target) : _target(target) {
    if (TweenUtils::hasProperty(target, "color")) {
        setColor(toUint32(target->property("color")));
    }
    setAlpha(target->alpha());
}

void TweenDummy::setAlpha(double alpha) {
    _alpha = alpha;
    _target->setAlpha(alpha);
    // Comes after the write to the whole, so that the pinned corners have the last word.
    pinCorners(_target, ColorChannel::ALPHA, _vertexAlphas);
}

void TweenDummy::setColor(std::uint32_t color) {
    _color = color;
    _target->setProperty("color", color);
    pinCorners(_target, ColorChannel::COLOR, _vertexColors);
}

// Only stores the list; the corners take it at the next setColor. Returns the dummy so that calls
// can be chained.
TweenDummy* TweenDummy::setVertexColor(std::vector<int> colors) {
    _vertexColors = std::move(colors);
    return this;
}

// Takes effect at the next setAlpha, not at once.
TweenDummy* TweenDummy::setVertexAlpha(std::vector<double> alphas) {
    _vertexAlphas = std::move(alphas);
    return this;
}

double TweenDummy::property(std::string_view name) const {
    const auto channel = ColorChannel::named(name);
    // Whole channels are answered from the dummy's copies, so a change made directly on the target
    // goes unnoticed; corners are read from the quad itself.
    if (channel && !channel->corner) {
        return channel->kind == ColorChannel::ALPHA ? _alpha : channel->extract(_color);
    }
    const auto* quad = as<Quad>(_target);
    return channel && quad ? channel->read(*quad) : Tweenable::property(name);
}

void TweenDummy::setProperty(std::string_view name, double value) {
    const auto channel = ColorChannel::named(name);
    auto* quad = as<Quad>(_target);
    if (!channel || (channel->corner && !quad)) {
        Tweenable::setProperty(name, value);
    } else if (channel->corner) {
        channel->write(*quad, value);
    } else if (channel->kind == ColorChannel::ALPHA) {
        setAlpha(value);
    } else {
        // Builds on the stored colour, so channels tweened one after another add up: red 255 on
        // 0x003366 gives 0xFF3366.
        setColor(channel->replace(_color, value));
    }
}

} // namespace vantor
