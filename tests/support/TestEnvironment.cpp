/*
 * Gives a test process a closed world, with its own time, random numbers, folders, audio output,
 * browser and trace sink. useTestEnvironment installs these once, and the frame helpers then drive
 * the runtime, either by stepping the shared manual clock or by waiting in real time. Traces,
 * uncaught errors and opened addresses collect in static lists that tests read back. inEarlierRun
 * forks the process, so it has to come before the game or a sound starts.
 */
#include "support/TestEnvironment.h"

#include "platform/core/Strings.h"
#include "platform/media/AudioExtension.h"
#include "platform/net/Browser.h"
#include "support/SimulatedAudio.h"
#include "support/SourceFolder.h"
#include "vantor/world/BaseWorld.h"

#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <random>
#include <thread>

namespace support {
namespace {

// The runtime is given this same clock, so a step taken here is the time that the next frame sees.
const auto theClock = std::make_shared<ManualClock>();
// Guards tracedLines, so that a line traced on another thread can't disturb a test that is copying
// the list.
std::mutex tracesMutex;
std::vector<std::string> tracedLines;
std::vector<std::string> uncaughtErrors;

struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "cadenzo-test-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

/// The developer's own service settings must not reach a test.
void forgetDeploymentSettings() {
    std::vector<std::string> names;
    for (char** variable = environ; *variable; ++variable) {
        if (std::string_view(*variable).starts_with("CADENZO_")) {
            names.push_back(split(*variable, "=").front());
        }
    }
    // unsetenv shifts the entries of environ, so removing them during the walk above could skip
    // some.
    for (const std::string& name : names) {
        unsetenv(name.c_str());
    }
}

} // namespace

void useTestEnvironment() {
    static bool isInUse = false;
    if (std::exchange(isInUse, true)) {
        return;
    }
    forgetDeploymentSettings();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(scratchFolder() / "data");
    std::filesystem::create_directories(musicFolder());

    Runtime& runtime = Runtime::current();
    // The generator gives 32-bit values, and dividing by 2^32 maps them to the range from 0 up to
    // but not including 1. The fixed seed repeats the same sequence in each process.
    runtime.configure({.clock = theClock,
                       .random = [generator = std::mt19937(7)]() mutable { return generator() / 4294967296.0; },
                       .dataFolder = scratchFolder() / "data",
                       .musicFolders = {musicFolder()}});
    runtime.addEventListener(Runtime::UNCAUGHT_ERROR, &runtime,
                             [](Event& event) { uncaughtErrors.push_back(event.data.toText()); });
    setBrowserOpener([](const std::string& url) {
        openedPages().push_back(url);
        return true;
    });
    SimulatedOutput::plugIn();
    AudioExtension::install();
    setTraceSink([](std::string_view line) {
        const std::lock_guard lock(tracesMutex);
        tracedLines.emplace_back(line);
    });
}

ManualClock& manualClock() {
    return *theClock;
}

void advanceFrames(int count) {
    for (int i = 0; i < count; ++i) {
        theClock->advance(1 / Runtime::current().frameRate());
        Runtime::current().runFrame();
    }
}

void advance(double seconds) {
    advanceUntil([] { return false; }, seconds);
}

bool advanceUntil(const std::function<bool()>& condition, double timeout) {
    // Summed frame steps may land a hair short of the end. At 60 frames a second, 0.25 s is 15
    // frames; without the margin a rounding error could add a sixteenth.
    const double end = theClock->seconds() + timeout - 1e-9;
    while (!condition()) {
        if (theClock->seconds() >= end) {
            return false;
        }
        advanceFrames();
    }
    return true;
}

bool waitUntil(const std::function<bool()>& condition, double timeout) {
    const SystemClock realTime;
    while (!condition()) {
        if (realTime.seconds() > timeout) {
            return false;
        }
        // The manual clock stands still, so that a slow machine does not run into the game's own time-outs.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Runtime::current().runFrame();
    }
    return true;
}

const std::filesystem::path& scratchFolder() {
    // Made on first use; the static's destructor removes the folder at a normal exit.
    static const ScratchFolder folder;
    return folder.path;
}

std::filesystem::path musicFolder() {
    return scratchFolder() / "music";
}

std::filesystem::path sourcePath(std::string_view relativePath) {
    return std::filesystem::path(CADENZO_SOURCE_DIR) / relativePath;
}

std::vector<std::string> traces() {
    const std::lock_guard lock(tracesMutex);
    return tracedLines;
}

bool traced(std::string_view text) {
    return std::ranges::any_of(traces(), [&](const std::string& line) { return contains(line, text); });
}

std::vector<std::string>& openedPages() {
    static std::vector<std::string> pages;
    return pages;
}

void setDeploymentSetting(const std::string& name, const std::string& value) {
    setenv(("CADENZO_" + name).c_str(), value.c_str(), 1);
}

std::vector<std::string> takeUncaughtErrors() {
    return std::exchange(uncaughtErrors, {});
}

void inEarlierRun(const std::function<void()>& run) {
    // The copy that fork makes has this thread alone: it would share the running game's stores, and wait for the
    // decoders of the sounds that play.
    if (vantor::BaseWorld::CURRENT_WORLD()) {
        throw std::logic_error(
            "inEarlierRun came after the game had started. Call it before the test starts the game.");
    }
    if (Mixer::current().channelCount() > 0) {
        throw std::logic_error("inEarlierRun came while sounds played, whose decoders its copy would wait for. Call it "
                               "before the test plays anything.");
    }
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        guarded(run);
        EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
        std::fflush(nullptr);
        // _exit skips static destructors, so the child doesn't delete the scratch folder that the
        // parent still uses. It doesn't flush stdio either, hence the flush before it.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // Stays nonzero if waitpid fails, and a child ended by a signal gives a nonzero status too, so
    // neither passes for success.
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the earlier run failed";
}

} // namespace support
