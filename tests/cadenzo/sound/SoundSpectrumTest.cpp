/*
 * Feeds sounds to a spectrum analyser and checks which steps it reports and how it ends. The
 * fixture's listener gathers the values by step number and the closing events in their order. A
 * sound comes in as an item listed by the AVCenter or as an Mp3Sound, and apply() is then called
 * once a frame to move the analysis on. Failures are provoked by shortening a file, clearing a
 * duration or removing the extension, and share one check of the alert and the single failure
 * event.
 */
#include "cadenzo/sound/beat/SoundSpectrum.h"

#include "cadenzo/av/AVCenter.h"
#include "platform/media/AudioExtension.h"
#include "platform/ui/Alert.h"
#include "support/MusicFiles.h"
#include "support/ThemedStage.h"
#include "vantor/sound/mp3/Mp3Sound.h"

#include <fstream>

using namespace cadenzo;
using namespace support;
using testing::Each;
using testing::ElementsAre;

namespace {

// A 300 Hz tone that grows from silence to full strength at 10 s. Since its loudness keeps
// changing, different stretches give different values, and a repeated step stands out.
double swell(double time) {
    return time / 10 * std::sin(2 * PI * 300 * time);
}

struct Listener : ISoundSpectrumListener, IMp3SoundListener {
    // One call brings one band's value, so the length of a step's list is its number of bands.
    void onSampleDetected(uint32_t step, double, uint32_t, double value, double, double) override {
        steps[step].push_back(value);
    }
    void onCompleteDetection(SoundSpectrum*) override { heard.emplace_back("complete"); }
    void onFailureDetection(SoundSpectrum*) override { heard.emplace_back("failure"); }
    void onLoadComplete(Mp3Sound*) override { heard.emplace_back("loaded"); }
    void onLoadFailure(Mp3Sound*) override { heard.emplace_back("not loaded"); }

    std::map<uint32_t, std::vector<double>> steps;
    std::vector<std::string> heard;
};

class Spectrum : public testing::Test {
protected:
    void SetUp() override {
        startThemedStage();
        spectrum->initLinearAverages(32);
    }

    // Lists the music folder as it is now, so the file must have been made before. What a test
    // does to the file afterwards leaves the returned item unchanged.
    SoundItem listed() {
        center = make<AVCenter>();
        center->refreshSoundItemList();
        return center->getSoundItemList().at(0);
    }

    // Six frames are enough even for the 100 s song, which one test analyses in two frames and
    // then four.
    void runFrames(int count = 6) {
        for (int frame = 0; frame < count; ++frame) {
            spectrum->apply();
            advanceFrames();
        }
    }

    void expectOneAlertThatLeaves(std::string_view text) {
        // The frames run on after the failure, so an apply() that raised a second alert or
        // reported the failure again would be caught.
        runFrames();
        EXPECT_EQ(findAll<Alert>().size(), 1U);
        EXPECT_TRUE(showsText(text)) << testing::PrintToString(shownTexts());
        EXPECT_FALSE(spectrum->isCompleted());
        advance(1);
        tap("Back");
        EXPECT_THAT(listener.heard, ElementsAre("failure"));
    }

    Listener listener;
    Ref<SoundSpectrum> spectrum = make<SoundSpectrum>(&listener);
    Ref<AVCenter> center;
};

TEST_F(Spectrum, ReportsFortyTwoStepsASecondAndRepeatsEveryFourth) {
    makeMusicFile("a.wav", {.seconds = 10, .wave = swell});
    const SoundItem item = listed();
    spectrum->setSoundItem(center, item);
    runFrames();

    EXPECT_THAT(listener.heard, ElementsAre("complete"));
    EXPECT_EQ(spectrum->progress(), 1);
    // 10 s at 42 steps a second.
    ASSERT_EQ(listener.steps.size(), 420U);
    EXPECT_THAT(listener.steps.at(1), testing::AllOf(testing::SizeIs(32), Each(0)));
    for (uint32_t step = 2; step <= 420; ++step) {
        // Steps 5, 9, 13 and so on must equal the step before them, and the others must differ
        // from it. Step 1 has no predecessor, so the loop begins at 2.
        EXPECT_EQ(listener.steps.at(step) == listener.steps.at(step - 1), step % 4 == 1) << step;
    }
}

TEST_F(Spectrum, ReadingStopsAtTheCapUntilTheBufferIsAnalysed) {
    makeMusicFile("long.wav", {.seconds = 100});
    const SoundItem item = listed();
    spectrum->setSoundItem(center, item);
    runFrames(2);
    // Two frames bring a song of 100 s only to about 0.45; the remaining four must yield the full
    // 100 * 42 = 4200 steps.
    EXPECT_NEAR(spectrum->progress(), 0.45, 0.01);
    runFrames(4);
    EXPECT_EQ(listener.steps.size(), 4200U);
}

TEST_F(Spectrum, AnMp3FileLosesItsLastPartialStepAndAMonoOneItsUpperBands) {
    const auto mp3 = make<Mp3Sound>(&listener);
    // This file is never made, but the next load replaces the request before a frame has passed,
    // so no "not loaded" may be heard.
    mp3->load(musicFolder() / "abandoned.mp3");
    mp3->load(makeMusicFile("a.mp3", {.seconds = 2.01, .options = "-ac 1 -b:a 96k", .wave = swell}));
    // Nothing can be read before the load has finished, which takes a frame.
    EXPECT_EQ(mp3->apply(0.5), 0);
    EXPECT_FALSE(mp3->isCompleted());
    advanceFrames();
    ASSERT_TRUE(mp3->isCompleted());
    EXPECT_EQ(mp3->info()->bitRate, 96000);
    EXPECT_NEAR(mp3->totalSamples(), 2.01 * 44100, 1);

    spectrum->setTargetSound(mp3);
    runFrames();
    EXPECT_THAT(listener.heard, ElementsAre("loaded", "complete"));
    // 2.01 * 42 is 84.42, and the partial step at the end is dropped.
    EXPECT_EQ(listener.steps.size(), 84U);
    // One channel gives half of the 32 bands set up in the fixture.
    EXPECT_EQ(listener.steps.at(84).size(), 16U);
}

TEST_F(Spectrum, ASoundOfWholeStepsKeepsItsLastStep) {
    const auto sound = make<Mp3Sound>(&listener);
    sound->loadFrom(make<Sound>(AudioData(makeMusicFile("a.wav", {.seconds = 2, .wave = swell}))));
    spectrum->setTargetSound(sound);
    runFrames();
    // The sound handed to loadFrom() is ready at once, so no "loaded" comes first.
    EXPECT_THAT(listener.heard, ElementsAre("complete"));
    // 2 * 42 is exactly 84: nothing is left over, and the 84th step must not be lost.
    EXPECT_EQ(listener.steps.size(), 84U);
}

TEST_F(Spectrum, AnMp3LoaderTakesOtherSoundsAndReportsFilesWithoutOne) {
    const auto mp3 = make<Mp3Sound>(&listener);
    Bytes little, big;
    EXPECT_EQ(mp3->extract(little, 1), nullptr);
    mp3->load(makeMusicFile("a.wav", {.seconds = 1, .wave = swell}));
    advanceFrames();
    // A WAV file loads and can be read, but has no MP3 header to give any info, which is only
    // traced.
    EXPECT_FALSE(mp3->info());
    EXPECT_TRUE(traced("MP3 without header"));
    mp3->extract(little, 1, 9000);
    // Both calls differ only in byte order, so the big-endian bytes read backwards must be the
    // little-endian ones. Reversing the buffer as a whole also reverses the order of the values in
    // it, so these must read the same both ways.
    std::ranges::reverse(*mp3->extract(big, 1, 9000, std::endian::big));
    EXPECT_EQ(little, big);

    mp3->load(musicFolder() / "missing.mp3");
    advanceFrames();
    EXPECT_THAT(listener.heard, ElementsAre("loaded", "not loaded"));
    EXPECT_FALSE(mp3->isCompleted());

    std::ofstream(musicFolder() / "empty.mp3").close();
    // With no listener to tell, the failed load surfaces as an uncaught error.
    const auto unheard = make<Mp3Sound>();
    unheard->load(musicFolder() / "empty.mp3");
    advanceFrames();
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Empty mp3 loaded"));
}

TEST_F(Spectrum, ASongThatBreaksOffIsNeverComplete) {
    const auto file = makeMusicFile("a.wav", {.seconds = 30});
    const SoundItem item = listed();
    spectrum->setSoundItem(center, item);
    // Cut after it was listed: the item still promises 30 s that the file no longer holds.
    std::filesystem::resize_file(file, 1'000'000);
    expectOneAlertThatLeaves("Error occur while reading the sound data.");
}

TEST_F(Spectrum, ASongOfNoLengthCannotBeAnalysed) {
    makeMusicFile("a.wav", {.seconds = 30});
    SoundItem item = listed();
    // The file itself is intact; only the item claims to have no length.
    item.duration = 0;
    spectrum->setSoundItem(center, item);
    expectOneAlertThatLeaves("Music is not properly analyst.");
    EXPECT_EQ(center->getReaderStatus(), EXTRACT_CANCEL_STATUS);
}

TEST_F(Spectrum, AnUnexpectedErrorStopsTheReading) {
    const auto file = makeMusicFile("a.wav", {.seconds = 30});
    const auto mp3 = make<Mp3Sound>();
    mp3->loadFrom(make<Sound>(AudioData(file)));
    spectrum->setTargetSound(mp3);
    std::filesystem::resize_file(file, 1'000'000);
    expectOneAlertThatLeaves("Unknown error.");
    // The player sees a general message, while the cause goes to the trace, once, although apply()
    // ran in several frames.
    EXPECT_EQ(std::ranges::count(traces(), "[Spectrum] The file has shrunk"), 1);
}

TEST_F(Spectrum, WithoutTheExtensionItSaysSo) {
    ExtensionContext::install(AudioExtension::ID, nullptr);
    // The item is empty too, but the missing extension is what gets reported.
    spectrum->setSoundItem(make<AVCenter>(), {});
    expectOneAlertThatLeaves("NO AUDIO CENTER");
}

} // namespace
