/*
 * Drives the app frame by frame: posted calls run first, then the frame events go out, then
 * unowned objects are deleted. Calls and listeners run guarded, so an exception comes back to the
 * same runtime as an event and the frame continues.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace platform {

Runtime& Runtime::current() {
    static auto* runtime = new Runtime();
    return *runtime;
}

double Runtime::getTimer() const {
    return std::floor(clock().seconds() * 1000);
}

double Runtime::random() {
    if (_environment.random) {
        return _environment.random();
    }
    static std::mt19937_64 generator(std::random_device{}());
    return std::uniform_real_distribution<double>()(generator);
}

void Runtime::setFrameRate(double framesPerSecond) {
    // NaN keeps the present rate; 0 becomes 1.
    _frameRate = std::clamp(orElse(framesPerSecond, _frameRate), 1.0, 1000.0);
}

void Runtime::setActive(bool isActive) {
    if (_isActive != isActive) {
        _isActive = isActive;
        announce(isActive ? ACTIVATE : DEACTIVATE);
    }
}

void Runtime::post(const Object* owner, std::function<void()> call) {
    // The owner is held weakly, and a null one counts as gone, so its call never runs.
    _posted.emplace_back(tied(owner, std::move(call)));
}

void Runtime::runFrame() {
    // The list is taken out first, so a call posted from within a call waits for the next frame
    // and cannot disturb this loop.
    for (const auto& call : std::exchange(_posted, {})) {
        guarded(call);
    }
    announce(POLL);
    const double now = clock().seconds();
    announce(Event::ENTER_FRAME, now - std::exchange(_lastFrameTime, now));
    announce(EXIT_FRAME);
    Object::collect();
}

void Runtime::announce(std::string_view type, Value data) {
    Event event(type, false, std::move(data));
    dispatchGuarded(event);
}

void Runtime::reportUncaughtError(const std::string& message) {
    trace("[WARNING] Uncaught error: {}", message);
    // A listener that throws while handling this event leads back here; the flag then leaves it at
    // the trace line instead of recursing without end.
    if (!std::exchange(_isReportingError, true)) {
        announce(UNCAUGHT_ERROR, message);
        _isReportingError = false;
    }
}

void reportCurrentException() {
    try {
        // Rethrows to learn the type, so this must be called while an exception is being handled.
        throw;
    } catch (const std::exception& error) {
        Runtime::current().reportUncaughtError(error.what());
    } catch (...) {
        Runtime::current().reportUncaughtError("Unknown error.");
    }
}

std::filesystem::path assetPath(std::string_view relativePath) {
    // Worked out once, from the executable: a program in /opt/app/bin looks below /opt/app/share.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "cadenzo";
    return folder / relativePath;
}

std::string deploymentSetting(std::string_view name) {
    const char* value = std::getenv(("CADENZO_" + std::string(name)).c_str());
    return value ? value : "";
}

} // namespace platform
