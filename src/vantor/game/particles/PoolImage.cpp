/*
 * Recycles images and moves them by linear interpolation. An image leaves the free list in
 * `popPoolImage`, gets its tracks from `setMovement`, advances by one step in each `update`, and
 * returns to the list in `destroy`. The list is shared by all callers and owns the images in it.
 */
#include "vantor/game/particles/PoolImage.h"

#include "platform/tween/Timeline.h"
#include "vantor/game/NearlyOpaque.h"

namespace vantor {
namespace {

std::vector<Ref<PoolImage>> freeImages;

Texture* blankTexture() {
    static const Ref<Texture> texture = Texture::fromColor(1, 1);
    return texture;
}

} // namespace

Ref<PoolImage> PoolImage::popPoolImage(Texture* texture) {
    if (freeImages.empty()) {
        freeImages.push_back(make<PoolImage>(texture ? texture : blankTexture()));
    }
    Ref<PoolImage> image = freeImages.back();
    freeImages.pop_back();
    image->_isPooled = false;
    // The last life left the cycle disposed and may have left callbacks and a pivot behind, so
    // these are cleared before the image is handed out.
    image->_cycle.reset();
    image->useTweenEngine = true;
    image->customStartPropsFunc = nullptr;
    image->customOffsetPropsFunc = nullptr;
    image->setPivotX(0);
    image->setPivotY(0);
    neutralizeParticle(*image);
    if (texture) {
        image->setTexture(texture);
        image->readjustSize();
    }
    return image;
}

void PoolImage::setMovement(double duration, ITimer* timer, const Properties& from, const Properties& to) {
    _duration = duration;
    _timer = timer;
    _steps = 0;
    for (const auto& [name, value] : from) {
        setProperty(name, value);
    }
    if (customStartPropsFunc) {
        customStartPropsFunc(this);
    }
    // Tracks read their start from the image itself, so they are built only after `from` and the
    // start callback have been applied.
    _tracks.clear();
    for (const auto& [name, value] : to) {
        addTrack(name, value);
    }
    // A property with no end value ends where it starts, plus the custom offset if there is one.
    // The `contains` check keeps a name from getting two tracks.
    for (const auto& [name, value] : from) {
        if (!to.contains(name)) {
            addTrack(name, property(name));
        }
    }
}

void PoolImage::addTrack(const std::string& name, double end) {
    _tracks.push_back({name, property(name), end + (customOffsetPropsFunc ? customOffsetPropsFunc(this, name) : 0)});
}

bool PoolImage::update() {
    if (!_timer) {
        return true;
    }
    // Time is counted from whole steps, so rounding errors don't add up. With frames of 0.1 and a
    // duration of 0.5, step 2 gives 0.4 of the way: from 10 to 20, that is 14.
    const double time = ++_steps * _timer->frameDuration();
    // The last step uses exactly 1, so the end value is met. A duration of 0 is over at the first
    // step, before anything is divided by it.
    const bool isOver = time >= _duration - TIME_TOLERANCE;
    for (const Track& track : _tracks) {
        setProperty(track.property, std::lerp(track.start, track.end, isOver ? 1 : time / _duration));
    }
    if (isOver) {
        dispose();
    }
    return !isOver;
}

bool PoolImage::destroy(bool) {
    // A second call must not list the image twice, or two callers would get the same one.
    if (std::exchange(_isPooled, true)) {
        return false;
    }
    dispose();
    setRegistry(nullptr);
    removeFromParent();
    _timer = nullptr;
    freeImages.emplace_back(this);
    return true;
}

void neutralizeParticle(DisplayObject& particle) {
    particle.setPosition(0, 0);
    particle.setRotation(0);
    particle.setScale(1);
    particle.setVisible(true);
    particle.setAlpha(NEARLY_OPAQUE);
    if (auto* quad = as<Quad>(&particle)) {
        quad->setColor(0xFFFFFF);
    }
}

} // namespace vantor
