#include "cadenzo/StartUp.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "platform/display/Display.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "support/Process.h"

#include <benchmark/benchmark.h>

using namespace support;
using namespace cadenzo;

namespace {

/// The work from the program's start to the menu's first picture. The movies' own time passes on the manual clock, so
/// it does not count; nor does drawing their frames, which happens within that time.
void StartToMenu(benchmark::State& state) {
    useTestEnvironment();
    for (auto _ : state) {
        const auto document = make<Main>();
        screenshot();
        advanceUntil(shows<MainScreen>);
        screenshot();
    }
    state.SetLabel("target: 500 ms beyond the splash and the loading movie's 2 s");
}
BENCHMARK(StartToMenu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A frame's update and draw list, without the graphics driver.
void MenuFrame(benchmark::State& state) {
    useTestEnvironment();
    startGame();
    const SystemClock realTime;
    for (auto _ : state) {
        advanceFrames();
        Display::current().paint({0, 0, 720, 1280});
    }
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
            most = std::max(most, residentMemory());
        }
    }
    state.counters["MiB"] = most;
    state.SetLabel("target: 300 MiB, the software graphics driver included");
}
BENCHMARK(MemoryInAPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
