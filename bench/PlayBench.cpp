/*
 * Times a frame of play, and looking up and saving songs in the beat cache, each on a running
 * game. The frame benchmark keeps its own list of times because it reports a median and a 99th
 * percentile, which an average can't show. The cache benchmarks share a fixture that fills the
 * cache before the loop and removes its songs when it goes out of scope.
 */
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "platform/display/Display.h"
#include "platform/storage/Files.h"
#include "support/Game.h"
#include "support/Plays.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace cadenzo {
namespace {

using namespace support;

/// One frame of the busiest play that there is, from the taps to the draw list.
void SixLaneMadnessFrame(benchmark::State& state) {
    useTestEnvironment();
    startGame();
    CoreScript* play = startPlay(chartedSong({.seconds = 120, .hitsPerSecond = 6}),
                                 modeOf<InvaderGameMode>(BaseGameMode::CODE_DIFFICULTY_MADNESS, 6));
    ScriptedPlayer player;
    player.playFor(5);

    std::vector<double> milliseconds;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        player.playFrame();
        Display::current().paint({0, 0, 720, 1280});
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, Display::current().drawCount());
    }
    // Frames after an early end or a freeze would not be frames of play, so such a run is reported
    // as an error.
    if (play->isCompleted() || play->numFreeze() > 0) {
        state.SkipWithError("the play did not run through");
    }
    play->exitGame();
    advance(2);

    std::ranges::sort(milliseconds);
    // With 6,000 sorted samples these are the ones at index 3,000 and 5,940.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.SetLabel("target: median 0.5 ms, p99 2 ms, 20 draw calls");
}
BENCHMARK(SixLaneMadnessFrame)->Iterations(6000)->Unit(benchmark::kMillisecond);

/// A four-minute song at about three beats a second.
std::vector<Beat> typicalBeats() {
    std::vector<Beat> beats(750);
    for (unsigned index = 0; index < beats.size(); ++index) {
        // Every fifth beat gets true, and the last argument climbs by 0.377 from 100 to 382.373;
        // dividing by 1000.0 keeps the fraction.
        beats[index].setBeatProperty(index % 5 == 0, 1, index * 13, 1, (100000 + index * 377) / 1000.0);
    }
    return beats;
}

/// Fills the beat cache, and empties it again afterwards.
struct FullBeatCache {
    FullBeatCache() {
        useTestEnvironment();
        startGame();
        // Addresses are numbered from 0, so the loop ends once the song numbered max_len is in,
        // which takes max_len + 1 saves from an empty cache.
        while (!manager()->hasFileBeats(url(SaveSlotManager::max_len))) {
            save();
        }
    }
    ~FullBeatCache() {
        // The first call gets no document and returns the one that the later removals work on, so
        // a single write at the end covers them all.
        auto document = manager()->removeFileBeats(nullptr, url(0));
        while (saved > 0) {
            manager()->removeFileBeats(document, url(--saved));
        }
        manager()->writeFileBeats(document);
    }

    static SaveSlotManager* manager() { return SaveSlotManager::CURRENT_MANAGER(); }
    static std::string url(std::size_t song) { return fmt::format("file:///music/song-{}.mp3", song); }
    // Each call takes the next number, so a save brings a new address rather than repeating one,
    // and saved - 1 is the latest.
    void save() { manager()->saveBeatsOnFile(url(saved++), true, beats); }

    std::vector<Beat> beats = typicalBeats();
    std::size_t saved = 0;
};

void BeatCacheLookUp(benchmark::State& state) {
    FullBeatCache cache;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.manager()->getFileBeats(cache.url(cache.saved - 1)).at(0));
    }
    state.SetLabel("target: 150 ms");
}
BENCHMARK(BeatCacheLookUp)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BeatCacheSave(benchmark::State& state) {
    FullBeatCache cache;
    for (auto _ : state) {
        cache.save();
    }
    state.SetLabel("target: 150 ms");
}
BENCHMARK(BeatCacheSave)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace cadenzo
