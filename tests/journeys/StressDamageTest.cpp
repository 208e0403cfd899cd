/*
 * Spoils what the game reads, from music files and records to the whole data folder and the
 * answers of its services, and checks that it copes or refuses with a reason. The damage follows
 * from the number of the round, so a failing round can be repeated. The last two tests take away
 * the room to save instead, and play a song to its end all the same. Runs that must leave
 * something on disk for a later one are wrapped in inEarlierRun().
 */
#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/AVCenterSongData.h"
#include "platform/core/Files.h"
#include "platform/media/MusicLibrary.h"
#include "platform/storage/Database.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/Serialization.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PopUpManager.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Plays.h"
#include "support/Stress.h"
#include "vantor/display/social/PromoteManager.h"
#include "vantor/display/social/SocialManager.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <random>

// The long forms of these tests feed the game 10,000 damaged inputs between them.
namespace cadenzo {
namespace {

using namespace support;
namespace fs = std::filesystem;

/// The same seed does the same damage: one time in ten nothing is left, otherwise it is cut short or has bits flipped.
template <class Content>
Content damaged(Content content, unsigned seed) {
    std::mt19937 random(seed);
    // The last digit of the seed picks the damage: 9 leaves nothing, an even one cuts, and 1, 3, 5
    // and 7 flip bits. The content must not be empty unless the seed ends in 9, as its size is a
    // divisor below.
    if (seed % 10 == 9) {
        return {};
    }
    if (seed % 2 == 0) {
        content.resize(random() % content.size());
        return content;
    }
    for (auto flips = 1 + random() % 8; flips > 0; --flips) {
        // Every second flip goes to the start, where the headers are.
        const std::size_t reach = random() % 2 ? content.size() : std::min<std::size_t>(content.size(), 512);
        content[random() % reach] ^= static_cast<typename Content::value_type>(1 << random() % 8);
    }
    return content;
}

void put(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

std::string pngFile() {
    const Bytes png = Bitmap(48, 48, 0xFF3080FF).encodePng();
    return {png.begin(), png.end()};
}

/// Answers whether there were any.
bool closeAlerts() {
    const std::vector<Alert*> alerts = findAll<Alert>();
    for (Alert* alert : alerts) {
        PopUpManager::removePopUp(alert);
    }
    return !alerts.empty();
}

void expectKeptAside(const fs::path& file, const std::string& content) {
    // Looks for the number 1 alone, so a test that damages the same file again has to remove the
    // kept copy first.
    EXPECT_TRUE(readFileIfExists(file.string() + ".damaged-1") == content) << file << " was not kept";
}

TEST(Stress, ADamagedSongIsDecodedOrRefusedWithAReason) {
    std::vector<std::pair<fs::path, std::string>> songs;
    for (const char* name : {"a.mp3", "a.ogg", "a.flac", "a.m4a", "a.wav"}) {
        const fs::path file = makeMusicFile(
            name, {.seconds = 0.5, .title = "Title", .wave = [](double time) { return std::sin(time * 2000) / 2; }});
        songs.emplace_back(file, readFile(file));
    }
    for (int round = 0; round < stressRounds(50, 3000); ++round) {
        // Ten rounds in a row take the same file, so each kind of damage reaches it: round 23
        // flips bits in a.flac. The damage starts from the copy in memory, so it does not add up.
        const auto& [file, whole] = songs[round / 10 % songs.size()];
        put(file, damaged(whole, round));
        try {
            const LibrarySong song = LibrarySong::read(file);
            EXPECT_TRUE(song.duration >= 0 && std::isfinite(song.duration)) << "round " << round;
            EXPECT_TRUE(std::ranges::all_of(decodeFile(file), [](float sample) { return std::isfinite(sample); }))
                << "round " << round;
        } catch (const IOError& error) {
            EXPECT_STRNE(error.what(), "") << "round " << round;
        }
    }
}

TEST(Stress, ASongWithADamagedCoverIsStillListed) {
    const std::string cover = pngFile();
    put(scratchFolder() / "cover.png", cover);
    const fs::path file = makeMusicFile("a.mp3", {.seconds = 0.5, .cover = scratchFolder() / "cover.png"});
    const std::string whole = readFile(file);
    const std::size_t start = whole.find(cover);
    ASSERT_NE(start, std::string::npos);

    for (int round = 0; round < stressRounds(40, 2000); ++round) {
        std::string picture = damaged(cover, round);
        // Back to the old length, with zeros if it was cut, so that what follows the picture stays
        // in place and only the picture is spoiled.
        picture.resize(cover.size());
        put(file, std::string(whole).replace(start, cover.size(), picture));
        const std::vector<LibrarySong> songs = listSongs({musicFolder()});
        ASSERT_EQ(songs.size(), 1u) << "round " << round;
        EXPECT_NO_THROW(songs[0].cover()) << "round " << round;
    }
}

TEST(Stress, ADamagedRecordFileIsReadOrKeptAsideWithAnAlert) {
    startGame();
    const std::string url = chartedSong()->url();
    SaveSlotManager::CURRENT_MANAGER()->saveMarkDate(url);
    const fs::path files[] = {documentPath("GameRecord.xml"), documentPath("BeatRecord.xml")};

    for (int round = 0; round < stressRounds(40, 1500); ++round) {
        SCOPED_TRACE(round);
        const fs::path& file = files[round / 10 % 2];
        const std::string whole = readFile(file);
        const std::string content = damaged(whole, round);
        put(file, content);
        // A manager of its own, made after the damage, so that it meets the file as it now stands.
        SaveSlotManager().getFileBeats(url);

        // Alert and missing file go together: a file moved away in silence fails, and so does an
        // alert about one that is still in place.
        EXPECT_EQ(closeAlerts(), !fs::exists(file));
        if (!fs::exists(file)) {
            expectKeptAside(file, content);
            fs::remove(file.string() + ".damaged-1");
        }
        // A later round takes what it finds in this file as the intact content, so the damage must
        // be undone here.
        put(file, whole);
        advanceFrames();
    }
}

TEST(Stress, ADamagedStoredObjectIsReadOrRefused) {
    startGame();
    PlayerProxy::CURRENT_PROXY()->addExperience(500);
    const Bytes whole = serialize(PlayerProxy::CURRENT_PROXY()->slot());
    for (int round = 0; round < stressRounds(100, 1500); ++round) {
        try {
            auto* profile = deserialize(damaged(whole, round)).object<GroupPlayerSlotData>();
            // Reading may yield no such object, or one with parts missing; only a whole one has to
            // stand being written again.
            if (profile && profile->isWhole()) {
                EXPECT_NO_THROW(serialize(profile)) << "round " << round;
            }
        } catch (const Error& error) {
            EXPECT_STRNE(error.what(), "") << "round " << round;
        }
    }
}

/// Plays a few seconds of the library's only song, whose notes are in the cache unless that was lost.
void playTheSong() {
    const auto song = make<AVCenterSongData>(Constants::AV_CENTER_ANE()->getSoundItemList().at(0));
    ASSERT_TRUE(startPlay(song, modeOf()));
    ScriptedPlayer().playFor(3);
}

TEST(Stress, TheGameStartsAndPlaysOnADamagedDataFolder) {
    constexpr double ENERGY = 40;
    const fs::path data = Runtime::current().dataFolder();
    const fs::path intact = scratchFolder() / "intact";
    inEarlierRun([] {
        startGame();
        PlayerProxy::CURRENT_PROXY()->addCoin(ENERGY);
        SaveSlotManager::CURRENT_MANAGER()->saveMarkDate(chartedSong({.seconds = 6})->url());
    });
    // Closing the database folds its log into the file.
    Database(data / "stores.db");
    fs::rename(data, intact);

    // The empty name stands for the entries inside the store: a path joined with it ends in a
    // separator and has no filename, which picks the other branch below.
    const char* const names[] = {"stores.db", "stores.key", "documents/GameRecord.xml", "documents/BeatRecord.xml", ""};
    for (int round = 0; round < stressRounds(5, 500) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(data);
        fs::copy(intact, data, fs::copy_options::recursive);
        const fs::path file = data / names[round % 5];
        const unsigned seed = round + round / 5;
        inEarlierRun([&] {
            std::string content;
            if (file.has_filename()) {
                // The damaged bytes are kept for the checks below. When the entries inside the
                // store are damaged instead, content stays empty and the check for a warning is
                // skipped.
                put(file, content = damaged(readFile(file), seed));
            } else {
                for (const auto& [key, sealed] : Database::current().readAll("encrypted")) {
                    // Each entry is read and stored again through the encryption, so it is the
                    // text inside that is spoiled, not its sealed form.
                    EncryptedStore::setItem(key, damaged(*EncryptedStore::getItem(key), seed));
                }
            }
            startGame();
            SaveSlotManager::CURRENT_MANAGER();
            // An empty database is what a first start leaves if it is cut short, and flipped digits are still digits.
            if (!content.empty() && !PlayerProxy::CURRENT_PROXY()->hasCoin(ENERGY)) {
                EXPECT_TRUE(traced("[WARNING]"));
            }
            if (traced(file.string() + " is damaged")) {
                expectKeptAside(file, content);
            }
            closeAlerts();
            playTheSong();
        });
    }
}

TEST(Stress, TheGameGoesOnWhateverItsServicesAnswer) {
    const struct {
        const char* setting;
        const char* path;
        std::string answer;
    } services[] = {
        {"GEOLOCATION_URL", "/region", R"({"country_code": "DE"})"},
        {"SHORTENER_URL", "/urlshortener/v1/url",
         R"({"id": "https://s.example/a", "longUrl": "https://game.example/"})"},
        {"PROMOTE_RESOURCE_DOMAIN", "/logos/a", pngFile()},
        {"SCRIPT_PROMOTE_ID", "/macros/s/games/exec",
         R"([{"id": "a", "name": "Caf%E9", "link": "https%3A%2F%2Fa.example", "genre": "Race", "logo": "a"}])"},
        {"SCRIPT_RATING_STAT_ID", "/macros/s/ratings/exec", R"({"popUpType": "ReviewStat", "score": 3.6})"},
    };
    for (int round = 0; round < stressRounds(4, 300) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(Runtime::current().dataFolder());
        inEarlierRun([&] {
            LoopbackServer server;
            for (const auto& [setting, path, answer] : services) {
                // The length shifts the seed, so that answers can differ in their damage within a
                // round. The region's 22 characters give seed 22 in round 0, a cut, and seed 29 in
                // round 7, which leaves nothing.
                server.on(path, {damaged(answer, round + answer.size())});
                setDeploymentSetting(setting, server.url(path));
            }
            // These must follow the loop: they replace full addresses that it set with the parts
            // from which the paths are built, such as "games" in /macros/s/games/exec.
            setDeploymentSetting("PROMOTE_RESOURCE_DOMAIN", server.url("/logos/"));
            setDeploymentSetting("SHORTENER_URL", server.url());
            setDeploymentSetting("SCRIPT_DOMAIN", server.url());
            setDeploymentSetting("SCRIPT_PROMOTE_ID", "games");
            setDeploymentSetting("SCRIPT_RATING_STAT_ID", "ratings");
            setDeploymentSetting("GAME_PAGE_URL", "https://game.example/");
            setDeploymentSetting("SHORTENER_KEY", "key");
            startGame();
            finishRequests();
            // The logo's path is left out, as its name comes with the list of games, which may
            // arrive damaged.
            EXPECT_THAT(server.paths(), testing::IsSupersetOf(
                                            {services[0].path, services[1].path, services[3].path, services[4].path}));

            PromoteManager::CurrentManager()->show();
            SocialManager::CURRENT_MANAGER()->rateHandler();
            finishRequests();
            advance(1);
            EXPECT_TRUE(showsText("Later"));
        });
    }
}

/// A song is analysed, played and won although nothing can be saved, and the player is told so.
void expectAPlayWithoutSaving() {
    launchGame();
    EXPECT_TRUE(showsText("Cannot save personal records."));
    for (DisplayObject* question : PopUpManager::popUps()) {
        PopUpManager::removePopUp(question);
    }
    PlayerProxy::CURRENT_PROXY()->addCoin(CoreScript::COIN_SPEND);
    const auto song = make<AVCenterSongData>(Constants::AV_CENTER_ANE()->getSoundItemList().at(0));
    loadPlay(song, modeOf());
    EXPECT_TRUE(showsText("Cannot save"));
    // Saving fails again and again by now, but the alerts must not pile up with it.
    EXPECT_LE(findAll<Alert>().size(), 4u);
    closeAlerts();
    tap("Ready!");
    ASSERT_TRUE(advanceUntil([] { return currentPlay()->isGameReady(); }));
    EXPECT_TRUE(ScriptedPlayer().playToTheEnd());
    advance(3);
    closeAlerts();
    leaveResult();
    EXPECT_THAT(takeUncaughtErrors(), testing::Each(testing::StartsWith("Cannot ")));
}

TEST(Stress, TheGameGoesOnWithADataFolderThatCannotBeMade) {
    makeMusicFile("a.wav", {.seconds = 6});
    // This deletes only an empty folder and throws on a full one, so it counts on nothing having
    // been stored yet.
    fs::remove(Runtime::current().dataFolder());
    put(Runtime::current().dataFolder(), "A file is in the way, which stops even the superuser.");
    expectAPlayWithoutSaving();
}

TEST(Stress, TheGameGoesOnWithAFullDiskAndCatchesUpOnceThereIsRoom) {
    makeMusicFile("a.wav", {.seconds = 6});
    inEarlierRun([] {
        startGame();
        PlayerProxy::CURRENT_PROXY()->addCoin(7);
    });
    inEarlierRun([] {
        // A write past the limit raises this signal, which would end the process; with it ignored,
        // the write fails with an error instead, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops to 0: an ordinary process cannot raise its hard limit again,
        // so the old limit could not be restored below.
        const rlimit noRoom{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        expectAPlayWithoutSaving();
        setrlimit(RLIMIT_FSIZE, &limit);
        // With room again, one write of an unrelated record must be enough to bring the unsaved
        // progress to disk too.
        BaseRecord("Any", "write").setValue(1);
    });
    startGame();
    // The first run saved 7; the run without room added the price of one play and spent it, so 7
    // remain. The experience comes from that play.
    EXPECT_EQ(PlayerProxy::CURRENT_PROXY()->slot()->getCoin()->balance(), 7);
    EXPECT_GT(PlayerProxy::CURRENT_PROXY()->slot()->getExp()->balance(), 0);
}

} // namespace
} // namespace cadenzo
