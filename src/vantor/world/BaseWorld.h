#pragma once

#include "platform/display/Engine.h"
#include "vantor/world/BaseScreenNavigator.h"

#include <optional>

namespace vantor {

class BasePreloader;
class IBaseScreen;

/// How an app takes part in the creation of its world.
class IWorldListener : public virtual Object {
public:
    virtual void onWorldCreationStart() = 0;
    /// The navigator is on the stage.
    virtual void onWorldCreationCompleted() = 0;
    /// An exception has reached the frame loop; the event's data is its message.
    virtual void catchErrorHandler(Event& event) = 0;
};

/// The shell around the one running app. It sizes the stage by the screen's density, switches the screens, and keeps
/// the app still and silent while it is in the background.
class BaseWorld : public virtual Object {
public:
    using NavigatorFactory = std::function<Ref<ScreenNavigator>()>;

    static constexpr const char* LANDSCAPE = "landscape";
    static constexpr const char* PORTRAIT = "portrait";
    static constexpr const char* TRACK_EVENT_UNCAUGHT_ERROR = "Uncaught Error";
    static constexpr std::uint32_t KEYCODE_FOR_SNAPSHOT = KeyboardEvent::F1 + 6;

    /// The factor on the density of a tablet; set it before the start.
    static inline double TABLET_DENSITY_MULTIPLIER = 1.5;
    /// The screen's pixels per stage unit.
    static inline double SCREEN_DENSITY = 1;

    /// The first world that was made, which lives until the app ends; null before that.
    static BaseWorld* CURRENT_WORLD();
    /// Offers a picture of the stage for saving. Given a key's event, it does so only for `KEYCODE_FOR_SNAPSHOT`.
    static void saveSnapShot(const KeyboardEvent* event = nullptr);

    /// An empty `aspectRatio` leaves the orientation as it is.
    explicit BaseWorld(Stage* rootStage, std::string_view aspectRatio = LANDSCAPE, IWorldListener* listener = nullptr);

    /// Builds the engine over the whole screen. Its navigator follows before the next frame.
    void start(NavigatorFactory makeNavigator = {}, bool isMultiResolution = true);

    Stage* rootStage() const { return _rootStage; }
    ScreenNavigator* navigator() const { return _navigator; }

    /// Whether the picture is fitted anew whenever the native stage is resized.
    bool isSupportResize() const { return _isSupportResize; }
    void setIsSupportResize(bool isSupportResize);
    void resizeStage();
    void showStats();

protected:
    void startWithSize(NavigatorFactory makeNavigator, Size size, bool isMultiResolution = true);

    void addScreen(IBaseScreen* screen);
    /// The first one shown ends the preloader.
    void showScreen(IBaseScreen* screen);
    /// A press of the button, or an event on the first screen, leads to the second. In the pairs, a null button or an
    /// empty type leaves that direction out.
    static void transitScreen(IBaseScreen* from, EventDispatcher* button, IBaseScreen* to);
    static void transitBetweenScreens(IBaseScreen* from, EventDispatcher* nextButton, IBaseScreen* to,
                                      EventDispatcher* backButton);
    static void transitScreenWhen(IBaseScreen* from, std::string_view eventType, IBaseScreen* to);
    static void transitBetweenScreensWhen(IBaseScreen* from, std::string_view nextEventType, IBaseScreen* to,
                                          std::string_view backEventType);

    /// Shown over the stage until there is a screen.
    Ref<BasePreloader> _preloader;
    /// Swaps the screen's width and height at the start.
    bool _isRotated = false;

private:
    void creationCompleteHandler();
    /// Traces whether the pictures are drawn by the graphics card, and at what frame rate.
    void check3DRenderMode() const;
    void activateHandler();
    void deactivateHandler();

    Weak<Stage> _rootStage;
    Weak<IWorldListener> _listener;
    Ref<Engine> _engine;
    Weak<ScreenNavigator> _navigator;
    Size _startSize;
    bool _isSupportResize = false;
    /// While the app is in the background: whether the player had muted it.
    std::optional<bool> _restoreVolumeMute;
};

} // namespace vantor
