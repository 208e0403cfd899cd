/*
 * Times the music side of the program: the beat analysis of one song, measured against ffmpeg
 * decoding the same file, and the listing of a large library. Both benchmarks build their input in
 * the scratch folder before the measured loop, so that making the files costs no measured time.
 */
#include "platform/media/MusicLibrary.h"
#include "support/MusicFiles.h"
#include "support/Process.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

using namespace support;

namespace {

/// A bundled song, cut or repeated to that length.
std::string songOfMinutes(std::int64_t minutes) {
    const std::string file = scratchFolder() / "bench.mp3";
    // The input repeats endlessly and -t ends it, so 4 minutes become 240 s whatever the song's
    // own length. Copying the stream avoids encoding, and -y replaces the file of an earlier run.
    runCommand({"ffmpeg", "-y", "-stream_loop", "-1", "-i", assetPath("music/night-ferry.mp3"), "-t",
                std::to_string(60 * minutes), "-c", "copy", file});
    return file;
}

void analyseASong(benchmark::State& state) {
    useTestEnvironment();
    const std::string file = songOfMinutes(state.range(0));
    const SystemClock clock;
    double analysing = 0;
    double decoding = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = clock.seconds();
        const CommandResult result = runCommand({builtProgram("cadenzo-beats"), file});
        const double middle = clock.seconds();
        // Decoding on one thread with the output thrown away gives a measure that moves with the
        // speed of the machine.
        const CommandResult yardstick = runCommand({"ffmpeg", "-threads", "1", "-i", file, "-f", "null", "-"});
        if (result.status != 0 || yardstick.status != 0) {
            state.SkipWithError("a program failed");
            return;
        }
        analysing += middle - start;
        decoding += clock.seconds() - middle;
        state.SetIterationTime(middle - start);
        state.counters["MiB"] = result.peakMebibytes;
    }
    // A ratio of the sums over all iterations: 15 s of analysis against 12 s of decoding gives
    // 1.25.
    state.counters["times_ffmpeg"] = analysing / decoding;
    state.SetLabel(state.range(0) == 4 ? "target: 1.25 times ffmpeg, 120 MiB" : "target: linear time, 400 MiB");
}
BENCHMARK(analyseASong)
    ->ArgName("minutes")
    ->Arg(4)
    ->Arg(60)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void listTenThousandSongs(benchmark::State& state) {
    useTestEnvironment();
    constexpr std::size_t SONGS = 10'000;
    std::vector<std::filesystem::path> originals;
    for (const char* name : {"a.mp3", "b.mp3", "c.m4a", "d.flac", "e.ogg", "f.opus"}) {
        originals.push_back(
            makeMusicFile(name, {.seconds = 30, .title = "Title", .artist = "Artist", .album = "Album"}));
    }
    const std::filesystem::path library = scratchFolder() / "library";
    for (std::size_t song = 0; song < SONGS; ++song) {
        // Twelve songs share a folder: songs 0 to 11 go to 0, and song 9,999 goes to 833.
        const std::filesystem::path album = library / std::to_string(song / 12);
        const std::filesystem::path& original = originals[song % originals.size()];
        std::filesystem::create_directories(album);
        // Hard links give 10,000 directory entries for the data of six files; the number in the
        // name keeps them apart.
        std::filesystem::create_hard_link(original, album / (std::to_string(song) + original.extension().string()));
    }
    for ([[maybe_unused]] auto iteration : state) {
        if (listSongs({library}).size() != SONGS) {
            state.SkipWithError("songs are missing");
            break;
        }
    }
    std::filesystem::remove_all(library);
    state.SetLabel("target: 2 s");
}
BENCHMARK(listTenThousandSongs)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
