#pragma once

#include "vantor/display/components/BaseLoadingProgress.h"
#include "vantor/display/components/SWFObject.h"

namespace vantor {

/// A loading indicator whose value picks the frame of a movie in the bottom-right corner. The movie leaves the screen
/// and is disposed together with the indicator.
class SWFLoadingProgress : public BaseLoadingProgress {
public:
    explicit SWFLoadingProgress(const std::filesystem::path& swf, double value = 0, double minimum = 0,
                                double maximum = 100);

    SWFObject* movieClip() const { return _movieClip; }
    void setValue(double value) override;
    /// When the movie stands at its last frame, and also while there is no movie to wait for.
    bool isCompleted() const override { return _movieClip->currentFrame() >= _movieClip->totalFrames(); }
    void dispose() override;

    /// Written onto the movie once it has loaded, before it is placed.
    std::map<std::string, double> initProperties;

private:
    void onMovieLoaded();

    Ref<SWFObject> _movieClip;
};

} // namespace vantor
