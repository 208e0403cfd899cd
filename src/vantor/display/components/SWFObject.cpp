/*
 * Wraps a movie that arrives some time after construction. _movie is null until onLoaded() and
 * again after dispose(), and the other methods test it to decide whether to act. Showing moves the
 * movie onto the engine's native overlay, and removal also stops it.
 */
#include "vantor/display/components/SWFObject.h"

#include "platform/core/Strings.h"
#include "platform/display/Engine.h"

namespace vantor {

SWFObject::SWFObject(const std::filesystem::path& swf) : _loader(make<MovieLoader>()) {
    // Movies come with the app; none is fetched from an address.
    if (swf.empty() || contains(swf.native(), "://")) {
        throw ArgumentError("Unknown SWF Object.");
    }
    _loader->addEventListener(Event::COMPLETE, this, &SWFObject::onLoaded);
    _loader->addEventListener(Event::IO_ERROR, this,
                              [name = swf.filename().string()] { trace("[WARNING] Cannot load movie: {}", name); });
    _loader->load(swf);
}

SWFObject::~SWFObject() {
    removeFromParent();
}

void SWFObject::onLoaded() {
    _movie = _loader->content();
    // With a content scale factor of 2 the movie is drawn at scale 0.5.
    _movie->setScale(1 / Engine::current()->contentScaleFactor());
    _movie->gotoAndStop(1);
    // The callback is taken out before it runs, so it is called once and may set a new one.
    if (const auto onComplete = std::exchange(onCompleteFunc, nullptr)) {
        onComplete();
    }
}

double SWFObject::property(std::string_view name) const {
    if (_movie) {
        return _movie->property(name);
    }
    // A scale reads as 1 before the load, as 0 would stand for a movie of no size.
    return name.starts_with("scale") ? 1 : 0;
}

void SWFObject::setProperty(std::string_view name, double value) {
    if (_movie) {
        _movie->setProperty(name, value);
    }
}

void SWFObject::setOpaqueBackground(std::optional<std::uint32_t> color) {
    if (!_movie) {
        throw Error("SWF object not load yet.");
    }
    _movie->opaqueBackground = color;
}

bool SWFObject::show(bool autoPlay, int index) {
    if (!_movie) {
        return false;
    }
    Sprite* overlay = Engine::current()->nativeOverlay();
    // Taken off first, so that numChildren() does not count the movie itself. Among 3 others it
    // then goes to index 3, the top.
    _movie->removeFromParent();
    overlay->addChildAt(_movie, index >= 0 ? index : overlay->numChildren());
    if (autoPlay) {
        play();
    }
    return true;
}

void SWFObject::removeFromParent(bool dispose) {
    if (isShowed()) {
        _movie->removeFromParent();
        stop();
    }
    if (dispose) {
        this->dispose();
    }
}

void SWFObject::dispose() {
    // Called without the dispose flag, which would lead straight back here. It has to come before
    // _movie is cleared, or the movie would stay on the overlay.
    removeFromParent();
    _loader->unload();
    _movie = nullptr;
    onCompleteFunc = nullptr;
}

} // namespace vantor
