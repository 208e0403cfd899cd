/*
 * Runs the app's shell from its creation through its trips to the background. The constructor
 * claims the place of the one current world, `start` measures the screen and builds the engine,
 * and the engine's root event then supplies the navigator, which adding and showing screens depend
 * on. The listener is told before the engine is built and again once the navigator is set.
 * Afterwards the runtime's events stop and restart the engine and switch the mute, while a resize
 * fits the start size into the new stage.
 */
#include "vantor/world/BaseWorld.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "vantor/display/screens/BaseScreen.h"
#include "vantor/sound/SoundManager.h"
#include "vantor/util/DeviceUtils.h"
#include "vantor/world/BasePreloader.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr double BASE_DPI = 160;

Ref<BaseWorld>& currentWorld() {
    static Ref<BaseWorld> world;
    return world;
}

/// In halves; a screen too coarse for even one half counts as 1.
double densityOf(double dpi) {
    // 240 dpi gives 3 halves, so 1.5; 420 dpi gives 5.25, rounded to 5 halves, so 2.5. At 30 dpi
    // the result is 0, which would break the divisions by the density, hence the fallback.
    const double density = roundHalfUp(dpi / BASE_DPI * 2) / 2;
    return density > 0 ? density : 1;
}

} // namespace

BaseWorld* BaseWorld::CURRENT_WORLD() {
    return currentWorld();
}

BaseWorld::BaseWorld(Stage* rootStage, std::string_view aspectRatio, IWorldListener* listener) : _rootStage(rootStage) {
    if (currentWorld()) {
        trace("[WARNING] Cannot build more than 1 world.");
        // A second world leaves here without its listener and without touching the orientation;
        // the first stays current.
        return;
    }
    currentWorld() = this;
    if (!aspectRatio.empty()) {
        DeviceUtils::isLandScape = aspectRatio == LANDSCAPE;
    }
    _listener = listener;
}

void BaseWorld::start(NavigatorFactory makeNavigator, bool isMultiResolution) {
    const ScreenInfo& screen = Device::current().screen;
    Size size{static_cast<double>(screen.width), static_cast<double>(screen.height)};
    if (_isRotated) {
        std::swap(size.width, size.height);
    }
    startWithSize(makeNavigator ? std::move(makeNavigator) : make<BaseScreenNavigator>, size, isMultiResolution);
}

void BaseWorld::startWithSize(NavigatorFactory makeNavigator, Size size, bool isMultiResolution) {
    Runtime& runtime = Runtime::current();
    if (_listener) {
        _listener->onWorldCreationStart();
        runtime.addEventListener(Runtime::UNCAUGHT_ERROR, _listener, &IWorldListener::catchErrorHandler);
    }
    trace("[Vantor] Initualizing world properties...");
    trace("[Vantor] Starting world creation...");
    // Kept in pixels, before `size` is cut down to stage units below; `resizeStage` takes its
    // proportions from this.
    _startSize = size;
    _engine = make<Engine>(Rectangle{0, 0, size.width, size.height}, std::move(makeNavigator));
    // Added before the engine starts, so that the event which brings the navigator can't be
    // missed.
    _engine->addEventListener(Engine::ROOT_CREATED, this, &BaseWorld::creationCompleteHandler);

    const bool isTablet = Device::current().isTablet();
    SCREEN_DENSITY = TABLET_DENSITY_MULTIPLIER;
    if (isMultiResolution) {
        // A screen of 1080 by 1920 at 320 dpi has density 2 and a stage of 540 by 960. On a tablet
        // with the multiplier 1.5 the density is 3 and the stage 360 by 640, so everything looks
        // larger.
        SCREEN_DENSITY = densityOf(Device::current().screen.dpi) * (isTablet ? TABLET_DENSITY_MULTIPLIER : 1);
        size = {size.width / SCREEN_DENSITY, size.height / SCREEN_DENSITY};
        _engine->stage()->setStageSize(size.width, size.height);
    }

    _engine->start();
    runtime.addEventListener(Runtime::ACTIVATE, this, &BaseWorld::activateHandler);
    runtime.addEventListener(Runtime::DEACTIVATE, this, &BaseWorld::deactivateHandler);
    trace("[Vantor] Build a new world. With resolution {} x {} , screen density: {} , anti-aliasing: 0 {}.", size.width,
          size.height, SCREEN_DENSITY,
          isTablet ? "and on a tablet with multiplier:" + numberToText(TABLET_DENSITY_MULTIPLIER) : "");
}

void BaseWorld::creationCompleteHandler() {
    _navigator = as<ScreenNavigator>(_engine->root());
    if (_listener) {
        _listener->onWorldCreationCompleted();
    }
    check3DRenderMode();
    trace("[Vantor] World creation completed...");
}

void BaseWorld::check3DRenderMode() const {
    const bool isSoftware = contains(toLower(Device::current().driverInfo()), "software");
    trace("[Vantor] Hardware Accelerated: {}. FrameRate: {}", isSoftware ? "Off" : "On",
          Runtime::current().frameRate());
}

void BaseWorld::deactivateHandler() {
    _engine->stop();
    // Recorded just once per stay in the background: a second deactivation would read the mute set
    // below and take it for the player's choice.
    if (!_restoreVolumeMute) {
        _restoreVolumeMute = SoundManager::isMute();
    }
    SoundManager::setIsMute(true);
}

void BaseWorld::activateHandler() {
    // Without a recorded state the mute is left alone. Taking the value also empties it, so the
    // next deactivation records afresh.
    if (_restoreVolumeMute) {
        SoundManager::setIsMute(*std::exchange(_restoreVolumeMute, std::nullopt));
    }
    _engine->start();
}

void BaseWorld::addScreen(IBaseScreen* screen) {
    _navigator->addScreen(screen->screenName(), screen->navigatorItem());
}

void BaseWorld::showScreen(IBaseScreen* screen) {
    if (_preloader) {
        // The member is emptied before the call, so later screens don't end the preloader again,
        // while the returned reference keeps it alive until the call is over.
        std::exchange(_preloader, nullptr)->onPreloadComplete();
    }
    _navigator->showScreen(screen->screenName());
}

void BaseWorld::transitScreen(IBaseScreen* from, EventDispatcher* button, IBaseScreen* to) {
    if (button) {
        from->transitScreenWhen(button, to);
    }
}

void BaseWorld::transitBetweenScreens(IBaseScreen* from, EventDispatcher* nextButton, IBaseScreen* to,
                                      EventDispatcher* backButton) {
    transitScreen(from, nextButton, to);
    transitScreen(to, backButton, from);
}

void BaseWorld::transitScreenWhen(IBaseScreen* from, std::string_view eventType, IBaseScreen* to) {
    if (!eventType.empty()) {
        from->callFuncWhen(from->asScreen(), eventType, BaseScreen::transitionName(*from, *to), to->screenName());
    }
}

void BaseWorld::transitBetweenScreensWhen(IBaseScreen* from, std::string_view nextEventType, IBaseScreen* to,
                                          std::string_view backEventType) {
    transitScreenWhen(from, nextEventType, to);
    transitScreenWhen(to, backEventType, from);
}

void BaseWorld::setIsSupportResize(bool isSupportResize) {
    _isSupportResize = isSupportResize;
    if (isSupportResize) {
        _rootStage->addEventListener(Event::RESIZE, this, &BaseWorld::resizeStage);
    } else {
        _rootStage->removeEventListener(Event::RESIZE, this, &BaseWorld::resizeStage);
    }
}

void BaseWorld::resizeStage() {
    const Size room{_rootStage->stageWidth(), _rootStage->stageHeight()};
    // The smaller ratio keeps the whole picture visible. A start size of 1000 by 500 in a room of
    // 1200 by 1000 gives 1.2, so the picture is 1200 by 600 with bars of 200 above and below.
    const double scale = std::min(room.width / _startSize.width, room.height / _startSize.height);
    const Size fitted{_startSize.width * scale, _startSize.height * scale};
    _engine->viewPort = {(room.width - fitted.width) / 2, (room.height - fitted.height) / 2, fitted.width,
                         fitted.height};
}

void BaseWorld::showStats() {
    if (_engine) {
        _engine->showStats();
    } else {
        trace("[WARNING] Build a world before showing stats.");
    }
}

void BaseWorld::saveSnapShot(const KeyboardEvent* event) {
    // Without an event the picture is taken whatever the key, but an engine is needed in both
    // cases.
    if (!Engine::current() || (event && event->keyCode != KEYCODE_FOR_SNAPSHOT)) {
        return;
    }
    try {
        Device::current().offerToSave("screenshot.jpg",
                                      getSnapShot(Engine::current()->contentScaleFactor()).encodeJpeg(100));
    } catch (const Error& error) {
        trace("[WARNING] No screenshot: {}", error.what());
    }
}

} // namespace vantor
