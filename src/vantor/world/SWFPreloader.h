#pragma once

#include "platform/display/Movie.h"
#include "vantor/world/BasePreloader.h"

namespace vantor {

/// A preloader whose movie shows the frame for the share of the app that has been loaded.
class SWFPreloader : public BasePreloader {
public:
    /// The loading movie's largest share of the screen's width.
    static constexpr double relativeScale = 0.35;

    SWFPreloader(RootClip* rootClip, const std::filesystem::path& movieFile, int nextFrameNo = FOLLOWING_FRAME,
                 double delay = 0.1);

    /// Null until the movie has loaded.
    Movie* displayObject() const override { return _loader->content(); }
    bool initialize() override;
    void onPreloadComplete() override;

    /// Run when the movie is in.
    std::function<void()> onCompleteFunc;

protected:
    void progressHandler() override;
    virtual void movieLoadedHandler();

private:
    Ref<MovieLoader> _loader = make<MovieLoader>();
};

} // namespace vantor
