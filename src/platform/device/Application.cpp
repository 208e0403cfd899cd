/*
 * Takes the program from its arguments to its exit status. `run` configures the runtime, then
 * tries the instance lock; a later start on the same data folder passes its address on and leaves
 * before a window or speaker is opened. The first instance opens the devices, calls `start` and
 * stays in `runFrames` until the window closes or a signal sets the shared flag. Exceptions that
 * escape this path are traced and become status 1.
 */
#include "platform/device/Application.h"

#include "platform/audio/SpeakerOutput.h"
#include "platform/core/Core.h"
#include "platform/core/Runtime.h"
#include "platform/device/InstanceLock.h"
#include "platform/device/Options.h"
#include "platform/device/Window.h"
#include "platform/media/AudioExtension.h"
#include "platform/storage/Files.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace platform {
namespace {

// The signal handler does nothing but set this flag; the frame loop reads it between frames, where
// an orderly end is possible.
std::atomic<bool> isToldToEnd = false;

void endOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { isToldToEnd = true; });
    }
    // Writing to a pipe or socket that the other side has closed then fails with an error instead
    // of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

/// The answer is the complaint to show, or empty.
std::string checkDataFolder() {
    // A failure becomes text rather than an exception, so the program still starts, only without
    // saving.
    try {
        prepareDataFolder();
        return {};
    } catch (const std::exception& error) {
        return std::string(error.what()) + ". Your progress will not be saved.";
    }
}

int leaveToFirstInstance(const InstanceLock& lock, const Options& options) {
    // Without an address there is nothing to pass on, and the second start counts as a success.
    const bool hasFailed = !options.url.empty() && !lock.handOver(options.url);
    trace("Cadenzo is already running on {}{}.", options.dataFolder.string(),
          options.url.empty() ? ""
          : hasFailed         ? ", and could not be given the address"
                              : ", and has been given the address");
    return hasFailed ? 1 : 0;
}

void runFrames(Window& window) {
    Runtime& runtime = Runtime::current();
    double frameTime = runtime.clock().seconds();
    while (!isToldToEnd && window.pumpEvents()) {
        runtime.runFrame();
        guarded([&] { window.repaint(); });
        // A late frame moves the schedule instead of being made up for.
        const double now = runtime.clock().seconds();
        // At 60 frames a second, a frame due at 10.000 that is done at 10.005 sets the next to
        // 10.017 and sleeps 12 ms. One done at 10.050 sets it to 10.050 and does not sleep, so the
        // wait is never negative.
        frameTime = std::max(frameTime + 1 / runtime.frameRate(), now);
        std::this_thread::sleep_for(std::chrono::duration<double>(frameTime - now));
    }
}

int run(const Options& options, const std::function<Ref<Object>()>& start) {
    Runtime& runtime = Runtime::current();
    runtime.configure({.dataFolder = options.dataFolder, .musicFolders = options.musicFolders});
    Device::current().screen = options.screen;
    const std::string complaint = checkDataFolder();
    // The lock is a local of `run`, so it is held until the frames have ended.
    InstanceLock lock(options.dataFolder);
    if (!lock.isFirst()) {
        return leaveToFirstInstance(lock, options);
    }
    if (!complaint.empty()) {
        trace("cadenzo: {}", complaint);
    }

    endOnSignals();
    Window window;
    Mixer::current().setOutput(openSpeakerOutput());
    AudioExtension::install();
    // An empty frame takes the time that opening the devices took, which the splash would otherwise skip.
    window.repaint();
    runtime.runFrame();
    const Ref<Object> app = start();
    if (!options.url.empty()) {
        // The references stay valid because `run` does not return before the frame loop ends.
        runtime.post(app, [&] { runtime.announce(Runtime::INVOKE, options.url); });
    }
    runFrames(window);
    // Listeners hear this while the app, the window and the sound output still exist.
    runtime.announce(Runtime::EXITING);
    Mixer::current().setOutput(nullptr);
    return 0;
}

} // namespace

int runApplication(int argc, const char* const* argv, const std::function<Ref<Object>()>& start) {
    try {
        const auto parsed = Options::parse(argc, argv);
        const auto* options = std::get_if<Options>(&parsed);
        // Parsing may answer an exit status instead of options; the program then ends with it
        // before anything is set up.
        return options ? run(*options, start) : std::get<int>(parsed);
    } catch (const std::exception& error) {
        trace("cadenzo: {}", error.what());
        return 1;
    }
}

} // namespace platform
