/*
 * Ties a movie on the overlay to the indicator's time on the stage and turns the value into a
 * frame number. Loading may end before or after the indicator is added, so both events try to show
 * the movie.
 */
#include "vantor/display/components/SWFLoadingProgress.h"

#include "platform/display/Engine.h"

namespace vantor {

SWFLoadingProgress::SWFLoadingProgress(const std::filesystem::path& swf, double value, double minimum, double maximum)
    : BaseLoadingProgress(value, minimum, maximum), _movieClip(make<SWFObject>(swf)) {
    _movieClip->onCompleteFunc = tied(this, [this] { onMovieLoaded(); });
    // The movie lies on the overlay, where it would outstay the indicator.
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _movieClip->removeFromParent(); });
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { _movieClip->show(false); });
}

void SWFLoadingProgress::setValue(double value) {
    BaseLoadingProgress::setValue(value);
    // With 40 frames, a value of 25 out of 100 stops at frame 10.
    _movieClip->stopAtFrame(toInt32(_movieClip->totalFrames() * this->value() / maximum()));
}

void SWFLoadingProgress::onMovieLoaded() {
    if (stage()) {
        _movieClip->show(false);
    }
    // Values set before the load had no movie to act on, so the current one is applied again.
    setValue(value());
    for (const auto& [property, initial] : initProperties) {
        _movieClip->setProperty(property, initial);
    }
    // Placed last, because the initial properties may change the scale and with it the width and
    // height.
    _movieClip->setX(mainStage()->stageWidth() - _movieClip->width());
    _movieClip->setY(mainStage()->stageHeight() - _movieClip->height());
}

void SWFLoadingProgress::dispose() {
    _movieClip->dispose();
    BaseLoadingProgress::dispose();
}

} // namespace vantor
