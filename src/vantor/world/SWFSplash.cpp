/*
 * Plays a movie from its first frame and ends the step once the last one is reached. A load error
 * leads straight to the same end, with no movie shown.
 */
#include "vantor/world/SWFSplash.h"

#include "platform/core/Runtime.h"

namespace vantor {

SWFSplash::SWFSplash(RootClip* rootClip, const std::filesystem::path& movieFile, int nextFrameNo)
    : BaseFrame(rootClip, nextFrameNo) {
    _loader->addEventListener(Event::COMPLETE, this, &SWFSplash::movieLoadedHandler);
    _loader->addEventListener(Event::IO_ERROR, this, &SWFSplash::end);
    _loader->load(movieFile);
}

void SWFSplash::movieLoadedHandler() {
    _rootClip->addChild(movie());
    Runtime::current().addEventListener(Event::ENTER_FRAME, this, &SWFSplash::checkForEnd);
    movie()->gotoAndPlay(1);
}

void SWFSplash::checkForEnd() {
    if (movie()->currentFrame() == movie()->totalFrames()) {
        // Removed before the step ends, so that a later frame can't end it twice.
        Runtime::current().removeEventListener(Event::ENTER_FRAME, this, &SWFSplash::checkForEnd);
        end();
    }
}

void SWFSplash::end() {
    nextFrameHandler();
    _loader->unload();
}

} // namespace vantor
