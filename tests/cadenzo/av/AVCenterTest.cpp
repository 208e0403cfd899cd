/*
 * Exercises the audio center with music files made for each test, a simulated output and, for the
 * failures, a replaced extension. The fixture opens the center and logs its error and load events
 * in order, so a test can also show that nothing else was reported. Tests make their files first,
 * then `openLibrary` reads the folder, and from there on songs are addressed by their place in the
 * list. Reading is polled by status, while playing moves on with `advance`.
 */
#include "cadenzo/av/AVCenter.h"

#include "platform/device/Device.h"
#include "platform/display/Texture.h"
#include "platform/media/AudioExtension.h"
#include "platform/storage/Files.h"
#include "support/MusicFiles.h"
#include "support/SimulatedAudio.h"
#include "support/TestEnvironment.h"

#include <cstring>

using namespace cadenzo;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Answers from a table, and fails on anything else.
struct ScriptedExtension : ExtensionContext {
    Value call(std::string_view function, const Value::Array&) override { return answers.at(std::string(function)); }

    // A test adds the answers it needs to this table before it installs the extension.
    Value::Map answers{{"isSupported", true}};
};

class AudioCenter : public testing::Test {
protected:
    // The center lives on until the end of a frame, and hears the shared extension meanwhile, while its listeners
    // write into this fixture.
    ~AudioCenter() override {
        if (center) {
            center->removeEventListeners();
        }
    }

    void open() {
        center = make<AVCenter>();
        for (const char* type : {Event::ERROR, LoadStatus::LOAD_PCM_WITHOUT_TARGET, LoadStatus::LOAD_PCM_DATA_FAILED,
                                 LoadStatus::LOAD_PCM_DATA_COMPLETED}) {
            center->addEventListener(type, center, [this](Event& event) { events.emplace_back(event.type); });
        }
    }

    // The music files have to be made before this call, which reads the folder into the list.
    void openLibrary() {
        open();
        center->refreshSoundItemList();
    }

    // Needs an extraction that is already set up, otherwise the status is not "reading" and the
    // result is empty. It also ends when the extraction fails, so callers check the status
    // afterwards.
    std::vector<float> readToTheEnd() {
        std::vector<float> samples;
        while (center->getReaderStatus() == EXTRACT_READING_STATUS) {
            if (const size_t frames = center->extractPCMData()) {
                const Bytes bytes = center->getPCMData();
                // A frame is two channels of 32-bit floats: 100 frames are 800 bytes and become
                // 200 samples.
                EXPECT_EQ(bytes.size(), frames * 8);
                samples.resize(samples.size() + frames * 2);
                std::memcpy(&samples[samples.size() - frames * 2], bytes.data(), bytes.size());
            }
        }
        return samples;
    }

    Ref<AVCenter> center;
    std::vector<std::string> events;
};

TEST_F(AudioCenter, ListsTheMusicFolder) {
    makeMusicFile("a.mp3", {.seconds = 2, .title = "Tide", .artist = "Gull", .album = "Coast"});
    makeMusicFile("b.m4p", {.seconds = 1});
    openLibrary();

    const auto items = center->getSoundItemList();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_THAT(items[0], testing::FieldsAre(0, "Coast", "Gull", "Tide", testing::DoubleNear(2, 0.1),
                                             testing::EndsWith("/music/a.mp3"), false));
    EXPECT_EQ(items[1].Id, 1);
    // The `.m4p` file is listed, but marked as a cloud item and refused by the player.
    EXPECT_TRUE(items[1].isCloud);
    EXPECT_FALSE(center->playSound(1));
    EXPECT_TRUE(center->isSupported() && AVCenter::isSupportedNow());
}

TEST_F(AudioCenter, ThePlayerSoundsTheVerySamplesThatTheReaderGives) {
    // The file runs at 48000 Hz and the reader is asked for 44100, so the comparison covers the
    // conversion of the rate as well.
    makeMusicFile("a.m4a",
                  {.seconds = 4, .options = "-ar 48000", .wave = [](double t) { return std::sin(t * 900) / 2; }});
    openLibrary();
    EXPECT_EQ(center->getReaderStatus(), EXTRACT_UNKNOWN_STATUS);
    ASSERT_TRUE(center->setupExtraction(0, 44100, 32, 2));
    std::vector<float> read = readToTheEnd();
    EXPECT_EQ(center->getReaderStatus(), EXTRACT_COMPLETE_STATUS);

    SimulatedOutput::current().startRecording();
    // The recording must match the reader's samples all the same, so the center's music may not
    // follow this volume.
    Mixer::current().setVolume(0);
    center->playSound(0);
    // Paused before any time has passed, so the position has to stay at 0 for the whole second.
    center->pauseSound();
    advance(1);
    EXPECT_EQ(center->getPosition(), 0);
    // Five rounds of one second play the four seconds of the song with pauses in between, and
    // leave time to run out at the end.
    for (int round = 0; round < 5; ++round) {
        center->resumeSound();
        advance(1);
        center->pauseSound();
        advance(0.2);
    }

    std::vector<float> heard = SimulatedOutput::current().recording();
    // The pauses put silence into the recording that the reader never gave. Zeros are dropped from
    // both sides, so those that belong to the song, such as the sine's first sample, go missing
    // equally. What remains must be equal to the bit, with no tolerance.
    std::erase(heard, 0.0F);
    std::erase(read, 0.0F);
    EXPECT_TRUE(heard == read) << heard.size() << " heard, " << read.size() << " read";
    EXPECT_GE(center->getPosition(), center->getSoundItemList()[0].duration);
    EXPECT_NEAR(center->getPosition(), 4, 0.05);
    EXPECT_THAT(events, ElementsAre(LoadStatus::LOAD_PCM_DATA_COMPLETED));
}

TEST_F(AudioCenter, APreviewPlaysAtItsVolumeUntilItIsStopped) {
    makeMusicFile("a.wav", {.seconds = 3, .wave = [](double) { return 0.8; }});
    openLibrary();
    EXPECT_TRUE(center->playSound(0));
    center->setVolume(0.25);
    advance(1);
    // The wave's constant 0.8 at a volume of 0.25 gives a peak of 0.2.
    EXPECT_NEAR(SimulatedOutput::current().takePeak(), 0.2, 0.001);

    center->stopSound();
    advance(1);
    EXPECT_EQ(SimulatedOutput::current().takePeak(), 0);
    EXPECT_EQ(center->getPosition(), -1);
}

TEST_F(AudioCenter, TheReaderReportsWhatWentWrong) {
    const auto file = makeMusicFile("a.wav", {.seconds = 30});
    openLibrary();
    center->setupExtraction(0, 44100, 32, 2);
    // Stopping changes the status but sends no event, as the list of events below shows.
    center->stopExtraction();
    EXPECT_EQ(center->getReaderStatus(), EXTRACT_CANCEL_STATUS);

    center->setupExtraction(0, 44100, 32, 2);
    center->playSound(0);
    // Cut off while both the reader and the player are using it. The reader has to end in failure
    // rather than report a shorter song as complete.
    std::filesystem::resize_file(file, 1'000'000);
    readToTheEnd();
    EXPECT_EQ(center->getReaderStatus(), EXTRACT_FAIL_STATUS);
    // No song has this index. That is the second event in the list below.
    EXPECT_FALSE(center->setupExtraction(7, 44100, 32, 2));
    // Half of the original 30 seconds, so a position of -1 shows that the player stopped at the
    // cut and not at the song's old end.
    advance(15);
    EXPECT_THAT(events, ElementsAre(LoadStatus::LOAD_PCM_DATA_FAILED, "LOAD_PCM_DATA_NO_TARGET"));
    EXPECT_EQ(center->getPosition(), -1);

    std::filesystem::remove(file);
    EXPECT_FALSE(center->setupExtraction(0, 44100, 32, 2));
    EXPECT_FALSE(center->playSound(0));
}

TEST_F(AudioCenter, CoversComeInTheirColoursAndLargeOnesSmaller) {
    const Bytes png = Bitmap(1024, 512, 0xFF2060C0).encodePng();
    writeFile(scratchFolder() / "cover.png", std::string(png.begin(), png.end()));
    for (const char* name : {"a.mp3", "b.flac", "c.m4a"}) {
        makeMusicFile(name, {.seconds = 1, .cover = scratchFolder() / "cover.png"});
    }
    makeMusicFile("d.wav", {.seconds = 1});
    openLibrary();

    // Weak, so that the test does not keep the texture alive itself and can see below that it is
    // gone after the frames have passed.
    Weak<Texture> cover;
    for (const int index : {0, 1, 2}) {
        cover = center->getAlbumArt(index);
        ASSERT_NE(cover, nullptr) << index;
        // Both sides are halved, from 1024 by 512, so the shape is kept.
        EXPECT_EQ(Size({cover->width(), cover->height()}), Size({512, 256}));
        // From the first pixel to the last.
        for (const auto& [x, y] : {std::pair{0, 0}, {9, 9}, {511, 255}}) {
            EXPECT_EQ(cover->page()->source().pixel(x, y), 0xFF2060C0) << index << " at " << x << ", " << y;
        }
    }
    // The song without a cover gives null, and that is no error: no event may follow.
    EXPECT_EQ(center->getAlbumArt(3), nullptr);
    advanceFrames();
    EXPECT_EQ(cover, nullptr);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AudioCenter, KeepsTheScreenAwakeOnRequest) {
    open();
    center->disableSleep();
    EXPECT_TRUE(Device::current().keepsScreenAwake());
    center->enableSleep();
    EXPECT_FALSE(Device::current().keepsScreenAwake());
}

TEST_F(AudioCenter, WithoutTheExtensionEachCallGivesOneErrorAndItsFallback) {
    ExtensionContext::install(AudioExtension::ID, nullptr);
    open();
    EXPECT_FALSE(center->isSupported() || AVCenter::isSupportedNow());
    // Opening the center and asking whether it is supported must not count as errors. The ten
    // calls from here on give one each.
    EXPECT_THAT(events, IsEmpty());

    EXPECT_EQ(center->getPosition(), -1);
    // Not a number rather than 0, so a missing width cannot pass for a real one.
    EXPECT_TRUE(std::isnan(center->getAlbumArtWidth()));
    EXPECT_EQ(center->extractPCMData(), 0U);
    // Not "reading", for which an analysis would wait on and on.
    EXPECT_EQ(center->getReaderStatus(), EXTRACT_UNKNOWN_STATUS);
    EXPECT_THAT(center->getSoundItemList(), IsEmpty());
    EXPECT_EQ(center->getAlbumArt(0), nullptr);
    EXPECT_THAT(center->getPCMData(), IsEmpty());
    // Nothing plays, nothing has ended and nothing can be read.
    EXPECT_FALSE(center->playSound(0));
    EXPECT_FALSE(center->hasSoundEnded());
    EXPECT_FALSE(center->setupExtraction(0, 44100, 32, 2));
    EXPECT_THAT(events, testing::AllOf(testing::SizeIs(10), testing::Each(Event::ERROR)));
}

TEST_F(AudioCenter, AListEndsAtTheFirstEntryWithAStrangeKey) {
    const auto extension = make<ScriptedExtension>();
    // The null entry still becomes an item with nothing filled in. The unknown key `genre` then
    // ends the list with one error, so two items remain and the last entry, though harmless, is
    // not reached.
    extension->answers["getSoundItemList"] =
        Value::Array{Value::Map{{"Id", 4}, {"title", "Tide"}}, nullptr, Value::Map{{"genre", "pop"}}, Value::Map{}};
    ExtensionContext::install(AudioExtension::ID, extension);
    open();

    const auto items = center->getSoundItemList();
    ASSERT_EQ(items.size(), 2U);
    // Fields that the entry lacks become empty texts, a duration that is not a number, and false.
    EXPECT_THAT(items[0], testing::FieldsAre(4, "", "", "Tide", testing::IsNan(), "", false));
    EXPECT_THAT(events, ElementsAre(Event::ERROR));
    // A dummy item has no file, so its address is made up of title, artist and album.
    EXPECT_EQ(SoundItem::getDummySoundItem(1, "Tide", "Gull", "Coast", 9).uri, "Tide, Gull, Coast");
}

} // namespace
