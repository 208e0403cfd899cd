/*
 * Chains the stages of the start: `Main` makes the splash, the splash's `loadMain` makes the
 * preloader, and the preloader's `loadMain` makes `Test`, the world. The same root clip is handed
 * from stage to stage. The two movies are fitted to the screen once their natural size can be
 * read.
 */
#include "cadenzo/StartUp.h"

#include "cadenzo/Test.h"
#include "cadenzo/UiAtlas.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/text/FontLibrary.h"

namespace cadenzo {

Main::Main() {
    stage()->color = 0x000000;
    currentFrame = 2;
    _splash = make<Splash>(this, assetPath("movies/splash.xml"));
}

void Splash::movieLoadedHandler() {
    SWFSplash::movieLoadedHandler();
    const Size size = movie()->naturalSize();
    const Stage* stage = _rootClip->stage();
    fitScreen(movie(), size.width, size.height, stage->stageWidth(), stage->stageHeight());
    alignCenter(movie(), size.width);
    alignMiddle(movie(), size.height);
}

Ref<Object> Splash::loadMain() {
    return make<Preloader>(_rootClip);
}

Preloader::Preloader(RootClip* rootClip)
    : SWFPreloader(rootClip, assetPath("movies/loading.xml"), FOLLOWING_FRAME, 2) {}

bool Preloader::initialize() {
    SWFPreloader::initialize();
    Movie* movie = displayObject();
    const Size size = movie->naturalSize();
    // The factor is capped at 1, so a small movie keeps its size and a large one shrinks.
    movie->setScale(std::min(1.0, sWidth() * relativeScale / size.width));
    alignRight(movie, size.width, -50 * movie->scaleX());
    alignBottom(movie, size.height);
    // Once the movie is on the screen, the wait is put to use.
    Runtime::current().post(this, [] {
        // The result is dropped on purpose: the call fills the static inside `UI_ATLAS`, and the
        // world later finds the atlas loaded.
        UI_ATLAS();
        FontLibrary::current();
    });
    return true;
}

Ref<Object> Preloader::loadMain() {
    return make<Test>(_rootClip, false);
}

} // namespace cadenzo
