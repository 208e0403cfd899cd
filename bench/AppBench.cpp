/*
 * Measures the game as a whole. One benchmark starts the built program as a separate process and
 * times it up to a line in its error output, while the other two run the game inside the benchmark
 * process and drive it frame by frame. Those two set up the test environment first and start the
 * game next, both outside the measured loop.
 */
#include "platform/core/Strings.h"
#include "platform/display/Display.h"
#include "platform/display/Movie.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "support/Process.h"

#include <benchmark/benchmark.h>

using namespace support;
using namespace cadenzo;

namespace {

constexpr double SPLASH_FRAME_RATE = 25;
constexpr double LOADING_SECONDS = 2;

/// The real program, from its start to the last line that it traces before it draws the menu.
void StartToMenu(benchmark::State& state) {
    useTestEnvironment();
    const Movie splash(assetPath("movies/splash.xml"));
    for (auto _ : state) {
        const SystemClock realTime;
        Process game({builtProgram("cadenzo"), "--data-dir", scratchFolder() / "data", "--music", musicFolder()});
        if (!waitUntil([&] { return contains(game.errors(), "Activate fb analytics."); })) {
            state.SkipWithError("The game did not start.");
        }
        // Manual time leaves out the two movies: a splash of 51 frames lasts 50 / 25 = 2 s, so
        // with the 2 s of loading a start of 4.5 s counts as 0.5 s.
        state.SetIterationTime(realTime.seconds() - (splash.totalFrames() - 1) / SPLASH_FRAME_RATE - LOADING_SECONDS);
    }
    state.SetLabel("beyond the splash and the loading movie's 2 s; target: 500 ms");
}
BENCHMARK(StartToMenu)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

/// A frame's update and draw list, without the graphics driver.
void MenuFrame(benchmark::State& state) {
    useTestEnvironment();
    startGame();
    const SystemClock realTime;
    for (auto _ : state) {
        advanceFrames();
        Display::current().paint({0, 0, 720, 1280});
    }
    // Seconds per frame times frames per second is the share of a core: 1 ms a frame at 60 frames
    // a second gives 6 %.
    state.counters["percent_of_core"] =
        realTime.seconds() / static_cast<double>(state.iterations()) * Runtime::current().frameRate() * 100;
    state.SetLabel("target: under 5 % of a core");
}
BENCHMARK(MenuFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

/// The most that is resident while a newly analysed song is played and drawn.
void MemoryInAPlay(benchmark::State& state) {
    useTestEnvironment();
    startGame();
    screenshot();
    double most = 0;
    for (auto _ : state) {
        startPlay(librarySong("song.mp3", {.seconds = 240}), modeOf(BaseGameMode::CODE_DIFFICULTY_NORMAL, 6));
        ScriptedPlayer player;
        for (int second = 0; second < 60; ++second) {
            player.playFor(1);
            screenshot();
            // One sample follows each second of play, after the screenshot, so a peak between two
            // samples goes unseen.
            most = std::max(most, residentMemory());
        }
    }
    state.counters["MiB"] = most;
    state.SetLabel("target: 300 MiB, the software graphics driver included");
}
BENCHMARK(MemoryInAPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
