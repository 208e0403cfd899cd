#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// What the outside world supplies. The program fills it from its options, a test with stand-ins.
struct Environment {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    /// Uniform in [0, 1). Without one, a generator seeded by the system is used.
    std::function<double()> random;
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> musicFolders;
};

/// The running app: its time, its frames and its life cycle. Besides the events below it sends `Event::ENTER_FRAME`
/// and the window's `KeyboardEvent`s.
class Runtime : public EventDispatcher {
public:
    /// Before each frame: the moment for the network, timers and audio to deliver what has arrived.
    static constexpr const char* POLL = "poll";
    /// After every `Event::ENTER_FRAME` listener: the display engine advances now.
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    /// The app is about to close: the last chance to write.
    static constexpr const char* EXITING = "exiting";
    /// The app was opened through its URL scheme; the data is the address.
    static constexpr const char* INVOKE = "invoke";
    /// An exception reached the frame loop; the data is its message.
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

    static Runtime& current();

    void configure(Environment environment) { _environment = std::move(environment); }
    const Clock& clock() const { return *_environment.clock; }
    /// Whole milliseconds since the app started.
    double getTimer() const;
    double random();
    const std::filesystem::path& dataFolder() const { return _environment.dataFolder; }
    const std::vector<std::filesystem::path>& musicFolders() const { return _environment.musicFolders; }

    double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond);

    /// False while the app is in the background.
    bool isActive() const { return _isActive; }
    void setActive(bool isActive);

    /// Runs `call` before the next frame, unless `owner` is gone by then. For the game thread only.
    void post(const Object* owner, std::function<void()> call);

    /// One turn of the loop: posted calls, `POLL`, `ENTER_FRAME`, `EXIT_FRAME`, then unowned objects are deleted.
    void runFrame();
    /// Sends one of the runtime's own events; what a listener throws is reported as uncaught.
    void announce(std::string_view type, Value data = {});
    void reportUncaughtError(const std::string& message);

private:
    Runtime() = default;

    Environment _environment;
    std::vector<std::function<void()>> _posted;
    double _frameRate = 60;
    double _lastFrameTime = 0;
    bool _isActive = true;
    bool _isReportingError = false;
};

/// Hands the exception being handled to the uncaught-error event.
void reportCurrentException();

/// An entry from the frame loop into game code: what `call` throws is reported, and the loop goes on.
template <class F>
void guarded(F&& call) {
    try {
        call();
    } catch (...) {
        reportCurrentException();
    }
}

/// A bundled file, wherever the program was built or installed.
std::filesystem::path assetPath(std::string_view relativePath);

/// The environment variable "CADENZO_" + `name`; empty when it is not set.
std::string deploymentSetting(std::string_view name);

} // namespace platform
