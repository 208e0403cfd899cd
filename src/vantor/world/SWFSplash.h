#pragma once

#include "platform/display/Movie.h"
#include "vantor/world/BaseFrame.h"

namespace vantor {

/// A start-up step that plays a movie once. One that cannot be loaded is skipped.
class SWFSplash : public BaseFrame {
public:
    SWFSplash(RootClip* rootClip, const std::filesystem::path& movieFile, int nextFrameNo = FOLLOWING_FRAME);

protected:
    virtual void movieLoadedHandler();
    Movie* movie() const { return _loader->content(); }

private:
    void checkForEnd();
    void end();

    Ref<MovieLoader> _loader = make<MovieLoader>();
};

} // namespace vantor
