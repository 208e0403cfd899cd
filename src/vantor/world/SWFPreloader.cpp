/*
 * Loads a movie, puts it on the root clip and sets its frame by the share of the app that is
 * loaded. Progress may come before the movie does; it is then passed over, and `initialize`
 * catches up once the movie is there.
 */
#include "vantor/world/SWFPreloader.h"

namespace vantor {

SWFPreloader::SWFPreloader(RootClip* rootClip, const std::filesystem::path& movieFile, int nextFrameNo, double delay)
    : BasePreloader(rootClip, nextFrameNo, delay) {
    _loader->addEventListener(Event::COMPLETE, this, &SWFPreloader::movieLoadedHandler);
    _loader->load(movieFile);
}

void SWFPreloader::movieLoadedHandler() {
    _rootClip->addChild(displayObject());
    initialize();
    if (onCompleteFunc) {
        onCompleteFunc();
    }
}

bool SWFPreloader::initialize() {
    BasePreloader::initialize();
    if (!isOverlayOnly()) {
        progressHandler();
    }
    return true;
}

void SWFPreloader::progressHandler() {
    if (Movie* movie = displayObject()) {
        // With 100 frames and half of the app loaded, this is frame 50.
        movie->gotoAndStop(toInt32(movie->totalFrames() * _rootClip->loadedFraction()));
    }
}

void SWFPreloader::onPreloadComplete() {
    Movie* movie = displayObject();
    _loader->unload();
    if (movie && movie->parent()) {
        movie->removeFromParent();
    } else {
        trace("[WARNING] Cannot remove movieClip from parent.");
    }
}

} // namespace vantor
