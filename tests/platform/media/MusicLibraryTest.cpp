/*
 * Encodes short music files into the test's music folder and checks what listSongs and
 * LibrarySong::read make of them. Most cases go through makeMusicFile. Where a file needs bytes
 * that the encoder would not write, a test reads a good file back, alters or repeats its bytes,
 * and writes the result before listing. Expected titles are compared in order, so these tests fix
 * the order of the list as well as its content. Files that are no songs must be missing from the
 * list, and some tests also count the trace lines they leave.
 */
#include "platform/media/MusicLibrary.h"

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/Files.h"
#include "support/MusicFiles.h"
#include "support/TestEnvironment.h"

#include <sys/stat.h>

#include <fstream>

using namespace support;
using testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

// Keeps the order in which listSongs returns the songs, so an ElementsAre on the result fails on a
// wrong order or a duplicate as well as on a missing title.
std::vector<std::string> listedTitles(const std::vector<fs::path>& folders = {musicFolder()}) {
    std::vector<std::string> titles;
    std::ranges::transform(listSongs(folders), std::back_inserter(titles), &LibrarySong::title);
    return titles;
}

TEST(MusicLibrary, ReadsTagsAndLengthOfEveryFormat) {
    // The capitals in "f.WAV" count: the six songs expected below are only reached if the ending
    // is recognised whatever its case.
    for (const char* name : {"a.mp3", "b.m4a", "c.flac", "d.ogg", "e.opus", "f.WAV"}) {
        makeMusicFile(name, {.seconds = 3, .title = "Été 夜", .artist = "Who", .album = "Where"});
    }
    const auto songs = listSongs({musicFolder()});
    ASSERT_EQ(songs.size(), 6U);
    for (const LibrarySong& song : songs) {
        SCOPED_TRACE(song.file);
        EXPECT_THAT((std::array{song.title, song.artist, song.album}), ElementsAre("Été 夜", "Who", "Where"));
        // Lossy formats store whole frames and pad the sound to fill them, so the length is
        // compared with some leeway.
        EXPECT_NEAR(song.duration, 3, 0.1);
        EXPECT_FALSE(song.isProtected);
    }
}

TEST(MusicLibrary, AnUntaggedSongGoesByItsFileNameAndAnyNameGivesAPlainUri) {
    // The byte 0xFF can't occur in UTF-8. The title shows the replacement character in its place,
    // but the URI must keep the raw byte as %FF, or it would no longer lead to the file.
    const auto song = LibrarySong::read(makeMusicFile("a <b> & \"c\" 100%\xFF.wav", {.seconds = 1}));
    EXPECT_EQ(song.title, "a <b> & \"c\" 100%\uFFFD");
    EXPECT_EQ(song.artist, "<unknown>");
    EXPECT_EQ(song.album, "<unknown>");
    EXPECT_EQ(song.uri(), "file://" + musicFolder().string() + "/a%20%3Cb%3E%20%26%20%22c%22%20100%25%FF.wav");
}

TEST(MusicLibrary, LengthsAreRightWhereNoHeaderGivesThem) {
    // A quiet start at the lowest rate makes any guess from the first frames far too long.
    const auto lateNoise = [](double time) { return time < 6 ? 0 : Runtime::current().random() - 0.5; };
    // Leaving out the Xing frame removes the count of frames from the MP3s, and bare AAC has no
    // place for a total at all. What remains is a variable rate, a constant rate and a stream of
    // frames that each tell only their own size.
    const std::pair<const char*, const char*> cases[] = {
        {"variable.mp3", "-q:a 2 -write_xing 0"}, {"constant.mp3", "-b:a 128k -write_xing 0"}, {"bare.aac", "-q:a 1"}};
    for (const auto& [name, options] : cases) {
        const auto file = makeMusicFile(name, {.seconds = 15, .options = options, .wave = lateNoise});
        EXPECT_NEAR(LibrarySong::read(file).duration, 15, 0.2) << name;
    }
}

/// The same frames of bare AAC, each header followed by a checksum. Nothing checks it, so any two bytes will do.
/// The titles of the songs of the music folder, each of which must be listed as five seconds long.
std::vector<std::string> titlesOfFiveSecondSongs() {
    std::vector<std::string> titles;
    for (const LibrarySong& song : listSongs({musicFolder()})) {
        titles.push_back(song.title);
        // A wrong length is a failure that doesn't stop the loop, so the caller still gets all
        // titles to compare.
        EXPECT_NEAR(song.duration, 5, 0.1) << song.title;
    }
    return titles;
}

// Walks the frames by the length in each header, lengthens each by two and puts the two bytes
// between header and sound. The input must be whole ADTS frames from its first byte on, because
// every step relies on the length just read.
std::string withChecksums(const std::string& adts) {
    constexpr std::size_t HEADER = 7;
    std::string result;
    for (std::size_t at = 0; at + HEADER <= adts.size();) {
        std::string header = adts.substr(at, HEADER);
        const auto byte = [&](std::size_t index) {
            return static_cast<unsigned>(static_cast<unsigned char>(header[index]));
        };
        // The frame length, header included, has 13 bits: two in byte 3, eight in byte 4 and the
        // top three of byte 5. With 0, 37 and 6 there it is 37 * 8 + 6 = 302. The longer frame has
        // 304, which is stored as 0, 38 and 0, so the carry can reach the higher bytes and all
        // three must be rewritten.
        const unsigned length = (byte(3) & 3) << 11 | byte(4) << 3 | byte(5) >> 5;
        const unsigned longer = length + 2;
        // The lowest bit of this byte is set when there is no checksum. Clearing it announces the
        // two bytes that follow the header.
        header[1] = static_cast<char>(byte(1) & ~1U);
        // The other bits of bytes 3 and 5 belong to neighbouring fields and are kept.
        header[3] = static_cast<char>((byte(3) & ~3U) | longer >> 11);
        header[4] = static_cast<char>(longer >> 3 & 0xFF);
        header[5] = static_cast<char>((byte(5) & 0x1F) | (longer & 7) << 5);
        result += header + "\x5A\xA5" + adts.substr(at + HEADER, length - HEADER);
        // Advances by the old length, since the input still has its frames without checksums.
        at += length;
    }
    return result;
}

TEST(MusicLibrary, BareAacIsListedWhateverFormItsHeadersTake) {
    // The MPEG version is one bit of the header's second byte and the checksum flag is another, so
    // the two versions, each with and without checksums, cover all four combinations.
    for (const auto& [version, options] : {std::pair("mpeg-4", ""), {"mpeg-2", "-write_mpeg2 1"}}) {
        const auto plain = makeMusicFile(fmt::format("{}.aac", version), {.seconds = 5, .options = options});
        std::ofstream(musicFolder() / fmt::format("{} checked.aac", version), std::ios::binary)
            << withChecksums(readFile(plain));
    }
    const auto titles = titlesOfFiveSecondSongs();
    // A space sorts before a dot, so "mpeg-2 checked.aac" comes before "mpeg-2.aac". Sorting by
    // bare titles would turn each pair round.
    EXPECT_THAT(titles, ElementsAre("mpeg-2 checked", "mpeg-2", "mpeg-4 checked", "mpeg-4"));
}

TEST(MusicLibrary, Mp3sAtTheRatesOfBothVersionsAreListedWithTheirLengths) {
    // 48000 and 32000 are rates of MPEG-1, 24000 and 16000 of MPEG-2. A Layer III frame holds 1152
    // samples in the first and 576 in the second, so mixing them up would double or halve a
    // length.
    for (const int rate : {48000, 32000, 24000, 16000}) {
        makeMusicFile(fmt::format("{}.mp3", rate / 1000),
                      {.seconds = 5, .options = fmt::format("-ar {} -b:a 64k -write_xing 0", rate)});
    }
    const auto titles = titlesOfFiveSecondSongs();
    EXPECT_THAT(titles, ElementsAre("16", "24", "32", "48"));
}

TEST(MusicLibrary, ASongOfAnHourIsListedWithItsLength) {
    // The frames of a short song again and again, with no tags between them: an hour's recording without an hour of
    // encoding.
    const auto part =
        makeMusicFile("part.mp3", {.seconds = 10, .options = "-ar 16000 -b:a 8k -write_xing 0 -id3v2_version 0"});
    const std::string frames = readFile(part);
    const double partSeconds = LibrarySong::read(part).duration;
    // Aims 30 seconds past the hour, so that the leeway of one second below can't hide a length
    // under 3600. A part of 10.08 seconds, for example, gives 3630 / 10.08 = 360.1, so 361
    // repeats.
    const int repeats = static_cast<int>(std::ceil(3630 / partSeconds));
    fs::remove(part);
    {
        // The block around this stream closes it, so that all frames are in the file before it is
        // listed.
        std::ofstream hour(musicFolder() / "hour.mp3", std::ios::binary);
        for (int i = 0; i < repeats; ++i) {
            hour << frames;
        }
    }
    const auto songs = listSongs({musicFolder()});
    ASSERT_EQ(songs.size(), 1U);
    EXPECT_NEAR(songs[0].duration, repeats * partSeconds, 1);
    EXPECT_GT(songs[0].duration, 3600);
}

TEST(MusicLibrary, SearchesBelowEveryFolderOnceWhateverTheLinks) {
    makeMusicFile("one.wav", {.seconds = 1});
    makeMusicFile("real/deep/two.wav", {.seconds = 1});
    // Lands beside the music folder, so only the link "z" leads to it from there.
    makeMusicFile("../outside/three.wav", {.seconds = 1});
    // Following this link leads back to the top, so a search that doesn't remember where it has
    // been would go round and round.
    fs::create_directory_symlink(musicFolder(), musicFolder() / "real/loop");
    fs::create_directory_symlink(musicFolder() / "real", musicFolder() / "a-short-cut");
    fs::create_directory_symlink(scratchFolder() / "outside", musicFolder() / "z");
    // A link to itself can't be resolved. It must neither be listed nor end the search.
    fs::create_symlink("self.mp3", musicFolder() / "self.mp3");

    // "real" is given as a folder of its own, lies below the first one and is linked from
    // "a-short-cut", yet "two" may appear only once. The missing folder adds nothing and raises no
    // error.
    EXPECT_THAT(listedTitles({musicFolder(), musicFolder() / "real", scratchFolder() / "missing"}),
                ElementsAre("one", "two", "three"));
}

TEST(MusicLibrary, BrokenFilesAreSkippedWithATraceLine) {
    const auto good = makeMusicFile("good.m4a", {.seconds = 1});
    std::string noise(300'000, 0);
    std::ranges::generate(noise, [] { return static_cast<char>(toInt32(Runtime::current().random() * 256)); });
    // The FLAC and Ogg files begin with their format's true marker, so a look at the first four
    // bytes isn't enough to turn them down.
    const std::pair<const char*, std::string> broken[] = {{"empty.mp3", ""},
                                                          {"noise.mp3", noise},
                                                          {"noise.flac", "fLaC" + noise},
                                                          {"noise.ogg", "OggS" + noise},
                                                          {"cut.m4a", readFile(good).substr(0, 100)}};
    for (const auto& [name, content] : broken) {
        std::ofstream(musicFolder() / name, std::ios::binary) << content;
    }
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // search that simply opened it would hang.
    mkfifo((musicFolder() / "pipe.mp3").c_str(), 0600);
    std::ofstream(musicFolder() / "notes.txt") << "no music";

    EXPECT_THAT(listedTitles(), ElementsAre("good"));
    // Five broken files and one more make six lines, which leaves room for the pipe but not for
    // the text file as well.
    EXPECT_EQ(traces().size(), std::size(broken) + 1);
    EXPECT_TRUE(traced("noise.mp3"));
}

TEST(MusicLibrary, AHeaderThatClaimsNoSamplesOrMoreThanADayIsNoSong) {
    for (const char* name : {"silent.wav", "silent.flac"}) {
        makeMusicFile(name, {.seconds = 0});
    }
    // A twentieth of a second is still a song: only a length of nothing is too short.
    makeMusicFile("short.wav", {.seconds = 0.05});
    // The stream information claims the largest count of samples that it can hold: over two weeks.
    std::string claim = readFile(makeMusicFile("endless.flac", {.seconds = 1}));
    // The stream information starts at byte 8, after the marker and a block header of four bytes
    // each. Its count of samples has 36 bits: the low half of byte 21 and bytes 22 to 25. The high
    // half of byte 21 belongs to another field and stays.
    claim[21] = static_cast<char>(claim[21] | 0x0F);
    std::fill_n(claim.begin() + 22, 4, '\xFF');
    std::ofstream(musicFolder() / "endless.flac", std::ios::binary) << claim;

    EXPECT_THAT(listedTitles(), ElementsAre("short"));
    EXPECT_THAT(traces(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("not that of a song"))));
}

TEST(MusicLibrary, ProtectedSongsAreListedAsSuch) {
    const std::string key(32, '7');
    // Only the name speaks for protection here, while the next file is truly encrypted under an
    // ordinary name.
    makeMusicFile("bought.m4p", {.seconds = 1});
    makeMusicFile("encrypted.m4a",
                  {.seconds = 1,
                   .options = "-encryption_scheme cenc-aes-ctr -encryption_key " + key + " -encryption_kid " + key});
    const std::string plain = readFile(makeMusicFile("renamed.m4a", {.seconds = 1}));
    // Both codes have four letters, so the sizes and offsets stored in the file still hold after
    // the exchange.
    std::ofstream(musicFolder() / "renamed.m4a", std::ios::binary) << replaceAll(plain, "mp4a", "drms");

    const auto isProtected = testing::Field(&LibrarySong::isProtected, true);
    EXPECT_THAT(listSongs({musicFolder()}), ElementsAre(isProtected, isProtected, isProtected));
}

TEST(MusicLibrary, TheFrontCoverIsShownWhereverItLies) {
    const auto picture = [](const char* name, std::uint32_t colour) {
        const Bytes png = Bitmap(8, 8, colour).encodePng();
        writeFile(scratchFolder() / name, std::string(png.begin(), png.end()));
        return scratchFolder() / name;
    };
    const auto front = picture("front.png", 0xFF2060C0);
    const auto back = picture("back.png", 0xFFC06020);
    for (const char* name : {"a.mp3", "b.flac"}) {
        // Both pictures are embedded, so taking any picture that turns up isn't enough: the colour
        // tells which one was chosen.
        const Bitmap cover =
            LibrarySong::read(makeMusicFile(name, {.seconds = 1, .cover = front, .backCover = back})).cover();
        // Stops before a pixel is read from a bitmap that may be empty.
        ASSERT_EQ(cover.width, 8) << name;
        EXPECT_EQ(cover.pixel(4, 4), 0xFF2060C0) << name;
    }
}

} // namespace
