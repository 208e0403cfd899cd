/*
 * Calls the audio extension by function name, as the game does, and checks three things together:
 * the returned value, the status codes sent as events, and what the simulated output really plays.
 * The order of calls matters: songs are made as files, refreshSoundItemList puts them in the list,
 * and only then do indices mean anything. Extraction is started by extract and polled by givesPcm.
 * The last test drives MusicPlayer directly, without the extension.
 */
#include "platform/media/AudioExtension.h"
#include "platform/media/MusicPlayer.h"

#include "support/MusicFiles.h"
#include "support/SimulatedAudio.h"
#include "support/TestEnvironment.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The game's side of the extension: calls by name, and the status codes that come back.
class MusicExtension : public testing::Test {
protected:
    void SetUp() override {
        extension->addEventListener(StatusEvent::STATUS, extension, [this](Event& event) {
            statuses.push_back(static_cast<StatusEvent&>(event).code);
        });
    }

    Value call(std::string_view function, const Value::Array& arguments = {}) {
        return extension->call(function, arguments);
    }

    /// The status codes sent since the last time.
    std::vector<std::string> takeStatuses() {
        // Frames run first so that codes still under way get into the list. Emptying it leaves
        // only newer ones for the next check.
        advanceFrames();
        return std::exchange(statuses, {});
    }

    bool extract(const Value& index, int sampleRate = 44100, int bitDepth = 32, int channels = 2) {
        return call("setupExtraction", {index, sampleRate, bitDepth, channels}) == Value(true);
    }

    ExtractStatus status() { return ExtractStatus(call("getReaderStatus").toUint()); }

    /// Whether a slice of PCM comes within a second, as the game asks for it.
    bool givesPcm() {
        // The loop ends as soon as the status is no longer reading, so a refused or finished
        // extraction gives false at once. Either call may bring the slice.
        for (int attempt = 0; attempt < 200 && status() == EXTRACT_READING_STATUS; ++attempt) {
            if (call("extractPCMData").toNumber() > 0 || !call("getPCMData").bytes().empty()) {
                return true;
            }
        }
        return false;
    }

    Ref<ExtensionContext> extension = ExtensionContext::create(AudioExtension::ID);
    std::vector<std::string> statuses;
};

TEST_F(MusicExtension, AProtectedSongIsNeitherReadNorPlayed) {
    const Music loud{.seconds = 2, .wave = [](double) { return 0.5; }};
    makeMusicFile("plain.m4a", loud);
    makeMusicFile("bought.m4p", loud);
    call("refreshSoundItemList");
    // The protected song is listed first though its file was made second, so index 0 is bought.m4p
    // and index 1 is plain.m4a.
    ASSERT_EQ(call("getSoundItemList").array()[0]["isCloud"], Value(true));
    EXPECT_THAT(takeStatuses(), ElementsAre(LoadStatus::LOAD_SOUND_LIST_SUCCEEDED));

    EXPECT_FALSE(extract(0));
    EXPECT_EQ(status(), EXTRACT_FAIL_STATUS);
    EXPECT_FALSE(givesPcm());
    EXPECT_THAT(takeStatuses(), ElementsAre(LoadStatus::LOAD_PCM_UNSUPPORTED_FILE));

    EXPECT_FALSE(call("playSound", {0}).toBool());
    advance(0.5);
    EXPECT_EQ(SimulatedOutput::current().takePeak(), 0);

    // The plain song beside it is read and played.
    EXPECT_TRUE(extract(1));
    EXPECT_TRUE(givesPcm());
    EXPECT_TRUE(call("playSound", {1}).toBool());
    advance(0.5);
    EXPECT_GT(SimulatedOutput::current().takePeak(), 0.4);
}

TEST_F(MusicExtension, PcmOnlyInTheGamesOwnFormat) {
    makeMusicFile("a.wav", {.seconds = 1});
    call("refreshSoundItemList");
    takeStatuses();

    // Each row differs from the accepted 44100, 32, 2 in a single value, so a refusal can be put
    // down to that value.
    const std::array<int, 3> formats[] = {{48000, 32, 2}, {44100, 16, 2}, {44100, 32, 1}};
    for (const auto& [sampleRate, bitDepth, channels] : formats) {
        EXPECT_FALSE(extract(0, sampleRate, bitDepth, channels)) << sampleRate << " " << bitDepth << " " << channels;
        EXPECT_FALSE(givesPcm());
        EXPECT_THAT(takeStatuses(), ElementsAre(LoadStatus::LOAD_PCM_UNSUPPORTED_FILE));
    }
    EXPECT_TRUE(extract(0));
    // A reading that never ends fails here rather than hanging the test.
    for (int slice = 0; slice < 1000 && givesPcm(); ++slice) {
    }
    // The loop also stops when givesPcm runs out of attempts, and the status tells that from a
    // real end.
    EXPECT_EQ(status(), EXTRACT_COMPLETE_STATUS);
    EXPECT_THAT(takeStatuses(), ElementsAre(LoadStatus::LOAD_PCM_DATA_COMPLETED));
}

TEST_F(MusicExtension, AReadingThatWasStoppedOrReplacedByARefusalGivesNoMorePcm) {
    makeMusicFile("long.wav", {.seconds = 5});
    call("refreshSoundItemList");

    const std::pair<const char*, std::function<void()>> endings[] = {
        {"stopped", [this] { call("stopExtraction"); }},
        {"refused", [this] { extract(0, 48000); }},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(extract(0));
        ASSERT_TRUE(givesPcm());
        end();
        EXPECT_NE(status(), EXTRACT_READING_STATUS);
        // Asked repeatedly, since a slice that was under way could turn up after the first call.
        for (int attempt = 0; attempt < 20; ++attempt) {
            EXPECT_EQ(call("extractPCMData").toNumber(), 0);
            EXPECT_THAT(call("getPCMData").bytes(), IsEmpty());
        }
    }
}

TEST_F(MusicExtension, AnIndexPastTheLastSongIsRefusedByEveryCall) {
    makeMusicFile("only.wav", {.seconds = 1, .wave = [](double) { return 0.5; }});
    call("refreshSoundItemList");
    ASSERT_EQ(call("getSoundItemList").array().size(), 1U);
    takeStatuses();

    // With one song only the number 0 is valid. 1 is the count itself and so the first index past
    // the end, -1 must not wrap round, and the text "0" must not pass for a number.
    for (const Value& index : {Value(1), Value(2), Value(-1), Value("0"), Value()}) {
        SCOPED_TRACE(index.toText());
        EXPECT_FALSE(extract(index));
        EXPECT_FALSE(givesPcm());
        // No such song has a code of its own, apart from the one for a song or format that is
        // unsupported.
        EXPECT_THAT(takeStatuses(), ElementsAre(LoadStatus::LOAD_PCM_WITHOUT_TARGET));
        EXPECT_FALSE(call("playSound", {index}).toBool());
        EXPECT_THAT(call("getAlbumArt", {index}).bytes(), IsEmpty());
        EXPECT_EQ(call("getAlbumArtWidth"), Value(0));
    }
    advance(0.5);
    EXPECT_EQ(SimulatedOutput::current().takePeak(), 0);
    EXPECT_THAT(traces(), IsEmpty());

    EXPECT_TRUE(extract(0));
    EXPECT_TRUE(call("playSound", {0}).toBool());
    advance(0.5);
    EXPECT_GT(SimulatedOutput::current().takePeak(), 0.4);
}

TEST_F(MusicExtension, TheSongIsAsLoudAsAskedUpToFullAndAPauseAtOnceKeepsItSilent) {
    makeMusicFile("half.wav", {.seconds = 3, .wave = [](double) { return 0.5; }});
    call("refreshSoundItemList");

    // The wave is a constant 0.5, so volume 0.5 gives a peak of 0.25 and volume 1 gives 0.5.
    // Volume 2 is held at full and gives 0.5 as well, not 1.
    for (const auto& [volume, peak] : {std::pair(0.5, 0.25), std::pair(1.0, 0.5), std::pair(2.0, 0.5)}) {
        call("setVolume", {volume});
        ASSERT_TRUE(call("playSound", {0}).toBool());
        advance(0.5);
        // Discards the peak so far, which may include the song before, so that the next 0.2 s are
        // measured alone.
        SimulatedOutput::current().takePeak();
        advance(0.2);
        EXPECT_NEAR(SimulatedOutput::current().takePeak(), peak, 0.01) << volume;
    }
    // A change reaches the song that plays.
    call("setVolume", {0.5});
    advance(0.2);
    // The old volume was still heard at the start of this stretch, so its peak is thrown away too.
    SimulatedOutput::current().takePeak();
    advance(0.2);
    EXPECT_NEAR(SimulatedOutput::current().takePeak(), 0.25, 0.01);

    call("playSound", {0});
    // No frame runs between the two calls, so not even the first samples may get out.
    call("pauseSound");
    advance(0.5);
    EXPECT_EQ(SimulatedOutput::current().takePeak(), 0);
    call("resumeSound");
    advance(0.5);
    EXPECT_NEAR(SimulatedOutput::current().takePeak(), 0.25, 0.01) << "the next song keeps the volume";

    call("pauseSound");
    // Playing again lifts the pause without a call to resumeSound.
    call("playSound", {0});
    advance(0.5);
    EXPECT_NEAR(SimulatedOutput::current().takePeak(), 0.25, 0.01) << "a song chosen after a pause plays";
}

TEST(MusicPlayer, AFinishedSongReachesItsListedLengthUnlessMoreThanTheEncodersPaddingIsMissing) {
    const LibrarySong heard = LibrarySong::read(makeMusicFile("one.wav", {.seconds = 1}));
    // The gaps in the table are counted from this length, so it has to be exactly 1.
    ASSERT_DOUBLE_EQ(heard.duration, 1);
    // Gaps of 0.1 and 0.24 s are taken for padding, and the end is reported as listed. A gap of
    // 0.26 s is too much, so the position stays at the 1 s that was heard.
    for (const auto& [listed, position] : {std::pair(1.1, 1.1), std::pair(1.24, 1.24), std::pair(1.26, 1.0)}) {
        LibrarySong song = heard;
        song.duration = listed;
        MusicPlayer player;
        ASSERT_TRUE(player.play(song));
        // Until the end it is what is heard, which cannot pass the end of the file.
        for (int frame = 0; frame < 100 && !player.hasEnded(); ++frame) {
            ASSERT_LE(player.position(), heard.duration) << listed << " in frame " << frame;
            advanceFrames();
        }
        ASSERT_TRUE(player.hasEnded());
        EXPECT_DOUBLE_EQ(player.position(), position) << listed;
    }
}

} // namespace
