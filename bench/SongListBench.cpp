/*
 * Times sorting, filtering and scrolling of a long song list. The sort and filter benchmarks share
 * one set of made-up rows and work on copies or filtered results of it, while the scroll benchmark
 * runs the game over a fake music library and moves the list of the real screen.
 */
#include "cadenzo/desk/components/SongQuery.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/display/Display.h"
#include "support/FakeMusicLibrary.h"
#include "support/Game.h"

#include <benchmark/benchmark.h>

using namespace support;
using namespace cadenzo;

namespace {

constexpr int NUM_SONGS = 10'000;

const SongRows& manySongs() {
    static const SongRows rows = [] {
        useTestEnvironment();
        SongRows made;
        for (int index = 0; index < NUM_SONGS; ++index) {
            // 7919 shares no factor with 10,000, so each number turns up once, in a jumbled order:
            // index 1 gives 7919, index 2 gives 5838, whose artist is 138.
            const int scrambled = index * 7919 % NUM_SONGS;
            made.emplace_back(make<SongListItem>()->setSoundItem(
                SoundItem::getDummySoundItem(index, fmt::format("A Song Called Number {}", scrambled),
                                             fmt::format("Artist {}", scrambled % 300), "Greatest Hits", 200)));
        }
        return made;
    }();
    return rows;
}

void songListSort(benchmark::State& state, SortKey key) {
    // Builds the shared rows before the clock starts; otherwise the first iteration could pay for
    // them.
    manySongs();
    for (auto _ : state) {
        // A fresh copy for each round, since sorting the shared rows would leave them in order for
        // the next.
        SongRows rows = manySongs();
        sortSongs(rows, key);
    }
    state.SetLabel("10,000 songs; target: 100 ms");
}
BENCHMARK_CAPTURE(songListSort, byArtist, SortKey::artist)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(songListSort, byLastPlay, SortKey::lastDate)->Unit(benchmark::kMillisecond);

void songListFilter(benchmark::State& state, const char* keyword) {
    manySongs();
    for (auto _ : state) {
        SongRows rows = SongFilter{.keyword = keyword}.apply(manySongs());
        sortSongs(rows, SortKey::lastDate);
    }
    state.SetLabel("10,000 songs, with the sort that follows; target: 100 ms");
}
BENCHMARK_CAPTURE(songListFilter, word, "hits")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(songListFilter, pattern, "a.*s.*9$")->Unit(benchmark::kMillisecond);
// The nested stars can make a backtracking matcher try a vast number of splits, and no title here
// has nine digits in a row to end the search.
BENCHMARK_CAPTURE(songListFilter, runaway, "(.*)*(.*)*\\d{9}")->Unit(benchmark::kMillisecond);

/// A frame's update and draw list while the list races past, a new row in each frame.
void songListScroll(benchmark::State& state) {
    useTestEnvironment();
    FakeMusicLibrary::install()->addSongs(NUM_SONGS);
    startGame();
    tap("Play");
    advance(2);
    List* list = SongListScreen::CurrentScreen()->list();
    for (auto _ : state) {
        list->scrollToPosition(NaN, list->verticalScrollPosition() + 60);
        advanceFrames();
        Display::current().paint({0, 0, 720, 1280});
    }
    state.counters["renderers"] = list->rendererCount();
    state.SetLabel("10,000 songs; target: 17 ms, the full frame rate");
}
BENCHMARK(songListScroll)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
