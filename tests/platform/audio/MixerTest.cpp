/*
 * Plays sounds and hand-made sources through the mixer into a simulated speaker and inspects what
 * was recorded, sample by sample, along with the positions the channels report. Playing starts the
 * recording before each test, and the tests then move time on with advance or advanceFrames, which
 * is when the mixer draws from its sources. Tone stands in where a test has to know how much was
 * taken or how much is ready. The last two tests replace the simulated speaker with the one from
 * openSpeakerOutput.
 */
#include "platform/audio/Sound.h"
#include "platform/audio/SpeakerOutput.h"
#include "support/MusicFiles.h"
#include "support/SimulatedAudio.h"
#include "support/TestEnvironment.h"

#include <malloc.h>

using namespace support;

namespace {

constexpr double FRAMES_PER_MILLISECOND = pcm::SAMPLE_RATE / 1000.0;

/// Never zero, so that what was played can be told from the silence around it.
double hum(double time) {
    return 0.3 + 0.2 * std::sin(2 * PI * (100 + 20 * time) * time);
}

Ref<Sound> steady(double level) {
    return make<Sound>(AudioData(makeMusicFile("steady.wav", {.seconds = 1, .wave = [=](double) { return level; }})));
}

// Drops exact zeros only, so a count taken from the result is meaningful just for sounds like hum,
// whose level stays between 0.1 and 0.5.
std::vector<float> withoutSilence(std::vector<float> samples) {
    std::erase(samples, 0.0F);
    return samples;
}

/// An endless source that counts what it has given.
struct Tone : pcm::Source {
    size_t available() const override { return ready; }
    void read(std::span<float> samples) override {
        std::ranges::fill(samples, 0.5F);
        frames += samples.size() / pcm::CHANNELS;
    }
    bool isComplete() const override { return false; }

    size_t ready = 4096;
    size_t frames = 0;
};

/// A source whose samples are not numbers, as a broken decoder or filter might give.
struct NotANumber : Tone {
    void read(std::span<float> samples) override {
        std::ranges::fill(samples, std::numeric_limits<float>::quiet_NaN());
    }
};

class Playing : public testing::Test {
protected:
    void SetUp() override { output.startRecording(); }

    // The recording ends with a left and a right sample. It must not be empty when this is called.
    std::pair<float, float> latestFrame() const { return {output.recording().end()[-2], output.recording().back()}; }

    SimulatedOutput& output = SimulatedOutput::current();
};

TEST_F(Playing, ChannelsAddUpUnderTheirVolumesAndPansAndTheGlobalVolume) {
    const auto frameIs = [](double left, double right) {
        return testing::Pair(testing::FloatNear(left, 1e-3), testing::FloatNear(right, 1e-3));
    };
    const auto first = steady(0.4)->play(0, 0, {.volume = 0.5});
    steady(0.6)->play(0, 0, {.pan = 1});
    advanceFrames(2);
    // The first gives 0.4 * 0.5 = 0.2 on both sides. The second is panned fully right and adds 0.6
    // there only.
    EXPECT_THAT(latestFrame(), frameIs(0.2, 0.8));

    first->setSoundTransform({.volume = 2, .pan = -0.25});
    advanceFrames(2);
    // Left is 0.4 * 2 = 0.8. A pan of -0.25 takes a quarter from the right, leaving 0.6, and 0.6
    // from the other sound makes 1.2, which is cut to 1.
    EXPECT_THAT(latestFrame(), frameIs(0.8, 1)) << "the sum is limited to full scale";

    Mixer::current().setVolume(0.5);
    first->stop();
    advanceFrames(2);
    EXPECT_THAT(latestFrame(), frameIs(0, 0.3));

    Mixer::current().setVolume(1);
    steady(-0.9)->play(0, 0, {.volume = 2});
    advanceFrames(2);
    // Left is -1.8 and right is -1.8 + 0.6 = -1.2, and both are cut to -1.
    EXPECT_THAT(latestFrame(), frameIs(-1, -1)) << "and so is the sum below";
}

TEST_F(Playing, ASampleThatIsNotANumberIsHeardAsSilence) {
    Mixer::current().play(make<SoundChannel>(std::make_unique<NotANumber>()));
    advance(0.2);
    // The check below would also pass on an empty recording, so there has to be one.
    ASSERT_FALSE(output.recording().empty());
    EXPECT_THAT(output.recording(), testing::Each(0.0F));
}

TEST_F(Playing, LoopsJoinWithoutAGapAndEndAtTheirCount) {
    for (const double seconds : {0.3, 4.5}) {
        SCOPED_TRACE(seconds > 4 ? "streamed" : "in memory");
        const auto file = makeMusicFile("loop.wav", {.seconds = seconds, .wave = hum});
        const auto once = decodeFile(file);
        std::vector<float> wanted;
        for (int pass = 0; pass < 3; ++pass) {
            // Every pass begins at 100 ms, which is 4410 frames, and not just the first one.
            wanted.insert(wanted.end(), once.begin() + 2 * 4410, once.end());
        }

        output.startRecording();
        const auto channel = make<Sound>(AudioData(file))->play(100, 3);
        ASSERT_TRUE(advanceUntil([&] { return channel->hasEnded(); }, 3 * seconds + 1));
        // The position counts on through the passes instead of returning to the start. For 0.3 s
        // it ends at 100 + 3 * 200 = 700 ms, for 4.5 s at 13300 ms.
        EXPECT_DOUBLE_EQ(channel->position(), 100 + 3 * (seconds * 1000 - 100)) << "it ends once all of it is heard";
        advance(0.5);

        ASSERT_GT(output.recording().size(), wanted.size());
        EXPECT_TRUE(std::equal(wanted.begin(), wanted.end(), output.recording().begin()));
        // The recording also holds the silence after the end. As hum is never zero, an equal count
        // means that nothing was played beyond the three passes.
        EXPECT_EQ(withoutSilence(output.recording()).size(), wanted.size());
        EXPECT_TRUE(channel->hasEnded());
        EXPECT_DOUBLE_EQ(channel->position(), 100 + 3 * (seconds * 1000 - 100));
        EXPECT_EQ(Mixer::current().channelCount(), 0U);
    }
}

TEST_F(Playing, ALongSoundIsStreamedRatherThanHeldWhole) {
    const auto file = makeMusicFile("long.wav", {.seconds = 60, .wave = hum});
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks are mapped on their own and counted in hblkhd, so uordblks alone would miss
        // a buffer that holds the whole song.
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    const double before = heapInUse();
    const auto sound = make<Sound>(AudioData(file));
    // About 21 MB for a minute of stereo floats, so the sound may keep some 2 MB.
    const double wholeSamples = 60.0 * pcm::SAMPLE_RATE * pcm::CHANNELS * sizeof(float);
    EXPECT_LT(heapInUse() - before, wholeSamples / 10);
    EXPECT_NEAR(sound->length(), 60'000, 1);
}

TEST_F(Playing, GoingOnFromWhereAChannelStoppedLosesAndRepeatsNothing) {
    const auto file = makeMusicFile("song.mp3", {.seconds = 6, .wave = hum});
    const auto sound = make<Sound>(AudioData(file));
    auto channel = sound->play();
    for (int stop = 0; stop < 8; ++stop) {
        advance(0.61);
        channel->stop();
        const double position = channel->position();
        advance(0.1);
        EXPECT_EQ(channel->position(), position);
        // Each piece starts at exactly the position where the last one stopped. A position off by
        // even one frame would shift the rest of the recording against the decoded file.
        channel = sound->play(position);
    }
    advance(2);
    EXPECT_THAT(withoutSilence(output.recording()),
                testing::Pointwise(testing::FloatNear(1e-4), withoutSilence(decodeFile(file))));
}

TEST_F(Playing, ThePositionIsWhatIsHeardThroughTenMinutesAndAHundredPausesOfUnevenCallbacks) {
    output.lateness = [] { return Runtime::current().random() * 0.009; };
    // This speaker runs 0.03 percent fast. Over ten minutes that adds up to 180 ms, far beyond the
    // 2 ms allowed, so a position taken from the clock alone would fail.
    output.speed = 1.0003;
    auto source = std::make_unique<Tone>();
    // The reference is taken before the source moves into the channel, and it stays valid because
    // the channel keeps the same object alive.
    const Tone& tone = *source;
    const auto channel = make<SoundChannel>(std::move(source));
    advance(1);
    Mixer::current().play(channel);

    double worst = 0;
    double last = 0;
    for (int pause = 0; pause < 100; ++pause) {
        const auto playedBefore = static_cast<double>(tone.frames);
        output.startRecording();
        channel->resume();
        for (int frame = 0; frame < 6 * 60; ++frame) {
            advanceFrames();
            // The recording starts afresh in each round, so the frames heard in it are added to
            // those played in the rounds before.
            const double truth = (playedBefore + std::max(output.recordedFramesHeard(), 0.0)) / FRAMES_PER_MILLISECOND;
            ASSERT_GE(channel->position(), last);
            last = channel->position();
            worst = std::max(worst, std::abs(last - truth));
        }
        channel->pause();
        last = channel->position();
        advance(0.05 + Runtime::current().random());
        ASSERT_EQ(channel->position(), last);
        // Once paused, the position equals all the frames taken from the source, so none is lost
        // or heard twice when the channel resumes.
        ASSERT_DOUBLE_EQ(last, static_cast<double>(tone.frames) / FRAMES_PER_MILLISECOND);
    }
    RecordProperty("worstMilliseconds", numberToText(worst));
    EXPECT_GT(last, 599'000);
    EXPECT_LT(worst, 2);
}

TEST_F(Playing, ADecoderThatLagsDelaysItsSoundRatherThanChoppingIt) {
    auto source = std::make_unique<Tone>();
    Tone& tone = *source;
    // Too little for the mixer to go on with, so the channel stays silent instead of playing 47
    // frames at a time.
    tone.ready = 47;
    const auto channel = make<SoundChannel>(std::move(source));
    Mixer::current().play(channel);
    advance(0.5);
    EXPECT_EQ(output.takePeak(), 0);
    tone.ready = 4096;
    advance(0.5);
    // The half second of waiting does not count: only the half second after the source caught up
    // has been heard.
    EXPECT_NEAR(channel->position(), 500, 25);
}

TEST_F(Playing, WithoutAnOutputThereIsNoChannel) {
    // Has to be set before the output is opened, as SDL picks its driver then.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Mixer::current().setOutput(openSpeakerOutput());
    EXPECT_EQ(steady(0.5)->play(), nullptr);
    EXPECT_TRUE(traced("No sound device"));
}

TEST_F(Playing, TheSystemsDevicePlaysASoundToItsEnd) {
    Runtime::current().configure({});
    Mixer::current().setOutput(openSpeakerOutput());
    // Starting at 4700 ms of 5000 leaves only 0.3 s to sit through in real time.
    const auto channel = make<Sound>(AudioData(makeMusicFile("long.wav", {.seconds = 5})))->play(4700);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(waitUntil([&] { return channel->hasEnded(); }));
    EXPECT_DOUBLE_EQ(channel->position(), 5000);
    Mixer::current().setOutput(nullptr);
}

} // namespace
