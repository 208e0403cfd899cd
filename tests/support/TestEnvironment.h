#pragma once

#include "platform/core/Core.h"
#include "platform/core/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// What every test stands on: a manual clock, seeded random numbers, and an empty data and music folder.
namespace support {

using namespace platform;

/// Points the runtime at the stand-ins. The tests' `main` calls it; a benchmark or tool calls it itself.
void useTestEnvironment();

ManualClock& manualClock();
/// Runs frames at the runtime's frame rate until `seconds` have passed on the manual clock.
void advance(double seconds);
void advanceFrames(int count = 1);
/// Runs frames until `condition` holds; false if it doesn't within `timeout` seconds on the manual clock.
bool advanceUntil(const std::function<bool()>& condition, double timeout = 10);
/// The same for what happens in real time, such as a loopback server's answer: `timeout` is in real seconds.
bool waitUntil(const std::function<bool()>& condition, double timeout = 20);

/// A folder of this test's own, removed when it ends. The data and music folders lie in it.
const std::filesystem::path& scratchFolder();
std::filesystem::path musicFolder();
/// A file of the repository.
std::filesystem::path sourcePath(std::string_view relativePath);

/// Every line traced so far, and whether one of them holds `text`.
std::vector<std::string> traces();
bool traced(std::string_view text);

/// The addresses that the browser has been asked to open. No test launches a real one.
std::vector<std::string>& openedPages();

/// Sets the environment variable "CADENZO_" + `name`.
void setDeploymentSetting(const std::string& name, const std::string& value);

/// The uncaught errors so far. Those that a test has not taken fail it.
std::vector<std::string> takeUncaughtErrors();

/// Runs `run` in a process of its own that then dies without saving anything: an earlier run of the app on the same
/// data folder. Call it before the test itself starts the app, plays a sound or opens a store: once the game has
/// started or while a sound plays, it throws `std::logic_error` and runs nothing.
void inEarlierRun(const std::function<void()>& run);

} // namespace support
