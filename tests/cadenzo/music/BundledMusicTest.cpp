/*
 * Runs the built beat tool as a separate process and holds its XML against three references: the
 * hit times of a generated track, the beats recorded for each bundled song, and the times printed
 * from that song's score. Beats become seconds through timeOf, and shareNear then measures how
 * many of them lie close to a reference time. The fixture gives each song test its sound asset and
 * its recorded beats. The last test decodes the bundled sounds and checks their loudness, peaks
 * and endings.
 */
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/BuiltInSongs.h"
#include "cadenzo/sound/beat/SpectrumSteps.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "platform/core/Strings.h"
#include "platform/media/MusicLibrary.h"
#include "support/MusicFiles.h"
#include "support/Process.h"
#include "support/TestEnvironment.h"

#include <pugixml.hpp>

#include <numeric>

using namespace cadenzo;
using namespace support;

namespace {

double timeOf(const Beat& beat) {
    return beat.startTimeIndex() / double{SpectrumSteps::PER_SECOND};
}

// Binary search needs the times in ascending order. With a tolerance of 0.05 a beat at 1.02 looks
// for the first time from 0.97 on, and a hit at 1.00 counts because it is not past 1.07. An empty
// beat list gives 0/0, a NaN that fails every comparison. Times without a beat go unnoticed, so
// callers check the number of beats separately.
double shareNear(const BeatList& beats, const std::vector<double>& times, double tolerance) {
    const auto isNear = [&](const Beat& beat) {
        const auto next = std::ranges::lower_bound(times, timeOf(beat) - tolerance);
        return next != times.end() && *next <= timeOf(beat) + tolerance;
    };
    return static_cast<double>(std::ranges::count_if(beats, isNear)) / static_cast<double>(beats.size());
}

/// The beats of the only song in what the tool printed.
BeatList beatsIn(const std::string& output) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(output.c_str()));
    // The len attribute has to equal the number of beats that carry an ir attribute, so a beat
    // written without one fails here too.
    EXPECT_EQ(document.select_nodes("/songs/song[@ver=1][@isIntense][@len=count(beat[@ir])]").size(), 1U);
    BeatList beats;
    for (const pugi::xpath_node& element : document.select_nodes("//beat")) {
        beats.emplace_back().fromXML(element.node());
    }
    return beats;
}

// The mean square on a scale where a constant 1 is 0 dB and a constant 0.1 is -20 dB. Pure silence
// gives minus infinity.
double decibels(std::span<const float> samples) {
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(power / static_cast<double>(samples.size()));
}

double steepestStep(std::span<const float> samples) {
    float steepest = 0;
    // Samples are interleaved, so each is compared with the one a whole frame earlier, which
    // belongs to the same channel.
    for (size_t i = pcm::CHANNELS; i < samples.size(); ++i) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - pcm::CHANNELS]));
    }
    return steepest;
}

TEST(BeatsTool, FindsEveryDrumHitAndNamesTheFilesItCannotRead) {
    const Music drums{.seconds = 20};
    // The unreadable file comes first, so the test also proves that the tool goes on to the next
    // file and still prints its song.
    const CommandResult result =
        runCommand({builtProgram("cadenzo-beats"), "missing.mp3", makeMusicFile("drums.mp3", drums)});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(split(trim(result.errors), "\n"), testing::ElementsAre(testing::HasSubstr("missing.mp3")));
    const BeatList beats = beatsIn(result.output);
    EXPECT_EQ(beats.size(), drums.hitTimes().size());
    EXPECT_EQ(shareNear(beats, drums.hitTimes(), 0.05), 1);
}

class BundledSong : public testing::TestWithParam<BuiltInSong> {
protected:
    std::filesystem::path file = assetPath(GetParam().soundAsset);
    BeatList recorded = SaveSlotManager::CURRENT_MANAGER()->getLocalBeats(GetParam().url);
};

TEST_P(BundledSong, TheBeatRecordIsWhatTheAnalysisFinds) {
    const BeatList found = beatsIn(runCommand({builtProgram("cadenzo-beats"), file}).output);
    std::vector<double> times;
    std::ranges::transform(recorded, std::back_inserter(times), timeOf);
    // Another processor's transform may round differently, and tip a beat or two.
    EXPECT_NEAR(found.size(), recorded.size(), 2) << "run scripts/make-assets";
    // A tolerance of 0 works because both sides divide a step by the same constant, so equal steps
    // give identical doubles. Of 250 beats two may stray (0.992) but not three (0.988).
    EXPECT_GT(shareNear(found, times, 0), 0.99) << "run scripts/make-assets";
}

TEST_P(BundledSong, ItsBeatsFollowItsScore) {
    const auto score = sourcePath("assets") / std::filesystem::path(GetParam().soundAsset).replace_extension("score");
    const CommandResult notes = runCommand({"python3", sourcePath("tools/music/score.py"), score});
    std::vector<double> times;
    std::ranges::transform(split(trim(notes.output), "\n"), std::back_inserter(times), textToNumber);

    // Going through string_view compares the characters; two plain pointers would compare
    // addresses.
    const bool isTutorial = std::string_view(GetParam().url) == TUTORIAL_SONG.url;
    // An assertion that ends the test, because front and back below need a list that isn't empty.
    ASSERT_GT(recorded.size(), isTutorial ? 100U : 250U);
    EXPECT_GE(shareNear(recorded, times, 0.05), 0.9) << notes.errors;
    EXPECT_GT(timeOf(recorded.front()), 2);
    EXPECT_LT(timeOf(recorded.back()), GetParam().duration - 2);
    EXPECT_NEAR(LibrarySong::read(file).duration, GetParam().duration, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Each, BundledSong, testing::ValuesIn(BUILT_IN_SONGS));

TEST(BundledSounds, AreEvenlyLoudAndUnclippedAndLoopsJoinSmoothly) {
    // Dividing before multiplying by the channels keeps the window a whole number of frames.
    constexpr size_t TENTH = pcm::SAMPLE_RATE / 10 * pcm::CHANNELS;
    for (const auto& entry : std::filesystem::directory_iterator(assetPath("sounds"))) {
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        const std::vector<float> samples = decodeFile(entry.path());
        double loudest = -Infinity;
        // A remainder shorter than a tenth of a second is left out. A sound with no full window
        // stays at minus infinity and fails the loudness check.
        for (size_t start = 0; start + TENTH <= samples.size(); start += TENTH) {
            loudest = std::max(loudest, decibels(std::span(samples).subspan(start, TENTH)));
        }
        EXPECT_NEAR(loudest, -15, 4);
        const auto [least, most] = std::ranges::minmax(samples);
        EXPECT_LT(std::max(-least, most), 0.99);

        const bool isLoop = name == "theme" || name.starts_with("loop");
        // What is heard after the last sample: a loop's own beginning, or silence.
        const float following = isLoop ? samples.front() : 0;
        // Index -2 is the first channel of the last stereo frame, the same channel as front. The
        // jump may exceed the steepest step within the last 600 samples by 0.005 at most.
        EXPECT_NEAR(samples.end()[-2], following, 0.005 + steepestStep(std::span(samples).last(600))) << "a click";
        if (isLoop) {
            EXPECT_NEAR(decibels(std::span(samples).first(600)), decibels(std::span(samples).last(600)), 9) << "a gap";
        }
    }
}

} // namespace
