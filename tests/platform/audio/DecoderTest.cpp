/*
 * Decodes generated music files and compares the samples with the formula they were made from, and
 * checks the spectrum analyser against sums worked out in the test. Most files carry sweep, so a
 * sample's value can be worked out from its frame number alone. The decoder is reached in three
 * ways: whole files through decodeFile, slices through Sound::extract, and pieces through
 * PcmStream, which has to be waited on before it is read. Samples are interleaved stereo
 * throughout, which is why indices are doubled and sizes are divided by the channel count.
 */
#include "platform/audio/PcmStream.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SpectrumAnalyser.h"
#include "platform/core/Files.h"
#include "support/MusicFiles.h"
#include "support/TestEnvironment.h"

#include <complex>
#include <fstream>

using namespace support;

namespace {

/// Rises in pitch, so that no shift in time maps it onto itself.
double sweep(double time) {
    // The phase grows with the square of the time, so the pitch at a moment is 200 + 80 * time Hz:
    // 200 Hz at the start and 360 Hz after two seconds.
    return 0.5 * std::sin(2 * PI * (200 + 40 * time) * time);
}

double framesIn(const std::vector<float>& samples) {
    return static_cast<double>(samples.size()) / pcm::CHANNELS;
}

TEST(Decoder, EveryFormatStartsAtTheFirstSampleAndKeepsItsLevel) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.wav", ""},          {"b.mp3", ""},           {"c.mp3", "-ar 22050 -ac 1"},
        {"d.m4a", "-ar 48000"}, {"e.flac", "-ar 96000"}, {"f.ogg", "-ar 32000"},
        {"g.opus", ""},         {"h.flac", "-ac 6"},
    };
    for (const auto& [name, options] : cases) {
        SCOPED_TRACE(name);
        const auto samples = decodeFile(makeMusicFile(name, {.seconds = 2, .options = options, .wave = sweep}));
        EXPECT_NEAR(framesIn(samples), 2 * pcm::SAMPLE_RATE, 1024);
        double worst = 0;
        // The first 4000 frames and those from 80000 on are left out of the comparison, so the
        // start and the end of a file are judged by its length only.
        for (size_t frame = 4000; frame < 80000; ++frame) {
            const double wanted = sweep(static_cast<double>(frame) / pcm::SAMPLE_RATE);
            worst = std::max({worst, std::abs(samples[2 * frame] - wanted), std::abs(samples[2 * frame + 1] - wanted)});
        }
        // Three frames early or late would already be further off.
        EXPECT_LT(worst, 0.05);
    }
}

TEST(Decoder, DamageInTheMiddleIsPassedOver) {
    for (const char* name : {"a.mp3", "b.flac", "c.ogg", "d.m4a"}) {
        SCOPED_TRACE(name);
        const auto file = makeMusicFile(name, {.seconds = 10, .wave = sweep});
        std::string bytes = readFile(file);
        for (size_t i = 0; i < 700; ++i) {
            // 37 is odd, so the 700 bytes run through all 256 values rather than repeating a few.
            bytes[bytes.size() / 2 + i] = static_cast<char>(i * 37);
        }
        std::ofstream(file, std::ios::binary) << bytes;

        const auto samples = decodeFile(file);
        EXPECT_NEAR(framesIn(samples) / pcm::SAMPLE_RATE, 10, 1.1);
        // The last 4000 frames have to reach nearly the sweep's full height of 0.5. That shows the
        // decoder found its way back to the sound after the damage instead of filling up with
        // silence.
        EXPECT_GT(*std::max_element(samples.end() - 8000, samples.end()), 0.4);
    }
}

TEST(Decoder, AFileCannotSendItToAnotherFile) {
    const auto secret = makeMusicFile("secret.wav", {.seconds = 1, .wave = sweep});
    // Both texts must be of one type for the list to be deduced, hence the empty string added to
    // the first. One names its target relative to the folder, the other by its full path.
    for (const std::string& playlist : {"ffconcat version 1.0\nfile secret.wav\n" + std::string(),
                                        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + secret.string() + "\n"}) {
        // The stream is a temporary, so the text is written out and the file closed before the
        // next line decodes it.
        std::ofstream(musicFolder() / "trap.mp3") << playlist;
        EXPECT_THROW(decodeFile(musicFolder() / "trap.mp3"), IOError);
    }
}

TEST(Decoder, ExtractingFromAnywhereGivesTheSamplesOfAStraightRun) {
    for (const char* options : {"-b:a 128k", "-q:a 4", "-q:a 4 -write_xing 0"}) {
        SCOPED_TRACE(options);
        const auto file = makeMusicFile("a.mp3", {.seconds = 8, .options = options, .wave = sweep});
        const auto whole = decodeFile(file);
        const auto sound = make<Sound>(AudioData(file));
        std::vector<float> slice(2000);
        // The starts jump forwards and backwards, so no slice can lean on where the one before it
        // ended. Zero has to come last, because the next check goes on from there.
        for (const std::int64_t start : {200001, 7, 300000, 44101, 0}) {
            ASSERT_EQ(sound->extract(slice, start).size(), slice.size());
            EXPECT_THAT(slice, testing::Pointwise(testing::FloatNear(1e-4), std::span(whole).subspan(2 * start, 2000)));
        }
        // Without a start, extract goes on where it stopped. The last slice covered frames 0 to
        // 999, so this one begins at frame 1000, which is sample 2000.
        EXPECT_EQ(sound->extract(slice).front(), whole[2000]);
        // Ten frames before the end only 20 of the 2000 samples are left, and the result shrinks
        // to them.
        EXPECT_EQ(sound->extract(slice, std::ssize(whole) / 2 - 10).size(), 20U);
        EXPECT_THAT(sound->extract(slice, 99999999), testing::IsEmpty());
    }
}

TEST(Decoder, AStreamReadInPiecesOfAnySizeGivesEverySampleInOrder) {
    // Longer than the stream's buffer, so that pieces run over its end.
    constexpr double SECONDS = 4;
    PcmStream stream(AudioData(makeMusicFile("long.wav", {.seconds = SECONDS, .wave = sweep})));
    std::vector<float> samples;
    std::vector<float> piece;
    // The sizes run 1000, 2000 and so on to 8000, then 8000 % 7919 + 1000 = 1081, and so never
    // settle into a rhythm that fits the buffer.
    for (std::size_t frames = 1000; !stream.isExhausted(); frames = frames % 7919 + 1000) {
        stream.waitFor(frames, 1);
        // Near the end less may be available than was waited for, so the piece is cut to what is
        // there.
        piece.resize(std::min(frames, stream.available()) * pcm::CHANNELS);
        stream.read(piece);
        samples.insert(samples.end(), piece.begin(), piece.end());
    }
    ASSERT_EQ(framesIn(samples), SECONDS * pcm::SAMPLE_RATE);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        wrong += std::abs(samples[i] - sweep(static_cast<double>(i / 2) / pcm::SAMPLE_RATE)) > 1e-3 ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0U);
}

TEST(Decoder, AStreamReadAsFastAsItCanBeKeepsUpWithItsDecoder) {
    // A song is analysed as fast as it decodes, so a decoder that waits for room must wake as soon as there is some.
    constexpr double SECONDS = 120;
    constexpr std::size_t PIECE = PcmStream::CAPACITY_FRAMES / 4;
    PcmStream stream(AudioData(makeMusicFile("long.wav", {.seconds = SECONDS})));
    std::vector<float> piece(PIECE * pcm::CHANNELS);
    std::size_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (!stream.isExhausted()) {
        stream.waitFor(PIECE, 1);
        const std::size_t count = std::min(stream.available(), PIECE);
        stream.read(std::span(piece).first(count * pcm::CHANNELS));
        frames += count;
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    RecordProperty("seconds", numberToText(taken.count()));
    EXPECT_EQ(frames, SECONDS * pcm::SAMPLE_RATE);
    EXPECT_LT(taken.count(), 1) << "two minutes of sound";
}

TEST(SpectrumAnalyser, AgreesWithTheTransformWorkedOutByHand) {
    constexpr size_t FRAMES = 1050;
    std::vector<float> stereo(2 * FRAMES);
    std::ranges::generate(stereo, [] { return Runtime::current().random() - 0.3; });
    auto analyser = SpectrumAnalyser::linear(FRAMES, 32);
    // Leaves a loud constant behind in the analyser. The sums below have no term for it, so
    // anything kept from this longer block would show, above all in band 0.
    analyser.analyse(std::vector<float>(2 * 2048, 1));
    analyser.analyse(stereo);

    for (const int band : {0, 1, 17, 31}) {
        double sum = 0;
        for (int bin = 32 * band; bin < 32 * band + 32; ++bin) {
            std::complex<double> value;
            for (size_t i = 0; i < FRAMES; ++i) {
                // The two channels are averaged to one. The sum covers 1050 frames but the angle
                // divides by 2048, which equals a transform of 2048 points padded with zeros.
                value += (stereo[2 * i] + stereo[2 * i + 1]) / 2.0 * std::polar(1.0, -2 * PI * bin * i / 2048);
            }
            sum += std::abs(value);
        }
        EXPECT_NEAR(analyser.values()[band], 0.7 * sum / 32, 1e-3) << band;
    }
}

TEST(SpectrumAnalyser, LogarithmicBandsAreOctaves) {
    auto analyser = SpectrumAnalyser::logarithmic(2048, 22, 1);
    std::vector<float> stereo;
    for (int frame = 0; frame < 2048; ++frame) {
        stereo.insert(stereo.end(), 2, static_cast<float>(std::sin(2 * PI * 8000 * frame / pcm::SAMPLE_RATE)));
    }
    analyser.analyse(stereo);
    ASSERT_EQ(analyser.numBands(), 10U);
    // Octaves counted down from 22050 Hz put 11025 to 22050 in band 9 and 5512.5 to 11025 in band
    // 8, where 8000 Hz lies.
    EXPECT_EQ(std::ranges::max_element(analyser.values()) - analyser.values().begin(), 8);
}

} // namespace
