/*
 * Exercises what the game keeps on disk: named stores, the database under them, encrypted items,
 * the data folder and plain documents. Many tests write inside `inEarlierRun` and read afterwards,
 * so that only what reached the disk can be seen. Others plant damaged files or entries first,
 * because these are met when the database, key or entry is first used. Local stores need a flush
 * to keep a change, while encrypted items and direct database writes do not.
 */
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/storage/Database.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "support/TestEnvironment.h"

#include <fstream>

using namespace support;
namespace fs = std::filesystem;

namespace {

fs::path inDataFolder(const char* name) {
    return Runtime::current().dataFolder() / name;
}

// Opens the store by name twice, which works because both calls reach the same entries in memory.
void store(const std::string& storeName, const std::string& name, const Value& value) {
    LocalStore::open(storeName).set(name, value);
    LocalStore::open(storeName).flush();
}

bool anyDataFileHolds(std::string_view text) {
    return std::ranges::any_of(fs::directory_iterator(Runtime::current().dataFolder()),
                               [&](const fs::path& file) { return contains(readFile(file), text); });
}

TEST(LocalStore, WhatWasFlushedSurvivesACrashAndTheRestDoesNot) {
    inEarlierRun([] {
        store("Settings", "volume", 35);
        store("Settings", "language", "zh");
        store("Gone", "entry", true);
        // Clearing is not followed by a flush, yet the store must be empty in the next run. The
        // removal of "language" below is not flushed either, and that entry does come back.
        LocalStore::open("Gone").clear();
        LocalStore::open("Settings").set("unflushed", 1);
        LocalStore::open("Settings").remove("language");
    });
    EXPECT_EQ(LocalStore::open("Settings").data(), (Value::Map{{"volume", 35}, {"language", "zh"}}));
    EXPECT_EQ(LocalStore::open("Gone").size(), 0U);
}

TEST(LocalStore, AClearedStoreIsEmptyAtOnceAndItsSizeCountsNamesAndValues) {
    store("Settings", "a", "value");
    const size_t shortName = LocalStore::open("Settings").size();
    EXPECT_GT(shortName, 0U);
    LocalStore::open("Settings").clear();
    EXPECT_EQ(LocalStore::open("Settings").data(), Value::Map());
    EXPECT_EQ(LocalStore::open("Settings").size(), 0U);

    store("Settings", "abc", "value");
    // Only the name grew, from one letter to three, so the size may differ by just those two.
    EXPECT_EQ(LocalStore::open("Settings").size(), shortName + 2);
}

TEST(LocalStore, ClosingTheAppFlushes) {
    inEarlierRun([] {
        store("Settings", "old", 1);
        LocalStore::open("Settings").remove("old");
        LocalStore::open("Settings").set("new", 2);
        // Nothing flushes the removal or the new entry by hand; the announcement alone has to save
        // both.
        Runtime::current().announce(Runtime::EXITING);
    });
    EXPECT_EQ(LocalStore::open("Settings").data(), (Value::Map{{"new", 2}}));
}

TEST(LocalStore, ANameIsOnlyData) {
    // The names try a path out of the folder, a quote that would end an SQL string, the group used
    // by the encrypted store, and a zero byte. The last needs its length given, or the string
    // would end after "a".
    const std::string names[] = {"../../escape", "'; DROP TABLE entries; --", "encrypted", std::string("a\0b", 3)};
    inEarlierRun([&] {
        for (const std::string& name : names) {
            store(name, name, name);
        }
    });
    for (const std::string& name : names) {
        EXPECT_EQ(LocalStore::open(name).data(), (Value::Map{{name, name}}));
    }
    // Local stores lie in groups that begin with "store:", so one called "encrypted" does not mix
    // with the encrypted items.
    EXPECT_FALSE(EncryptedStore::getItem("encrypted"));
}

TEST(LocalStore, AValueThatCannotBeStoredDoesNotSpoilTheStore) {
    // The refusal comes from `set` itself. A bad value that was kept until the flush would make
    // the next line fail as well.
    EXPECT_THROW(LocalStore::open("Settings").set("bad", make<EventDispatcher>()), ArgumentError);
    EXPECT_NO_THROW(store("Settings", "good", 1));
}

TEST(LocalStore, AnUnreadableEntryIsSetAsideAndItsNeighboursStay) {
    inEarlierRun([] {
        store("Settings", "good", 1);
        // Goes round the store to plant bytes that cannot be read as a value, in the group where
        // "Settings" keeps its entries.
        Database::current().write("store:Settings", {{"bad", Bytes{1, 99}}});
    });
    EXPECT_EQ(LocalStore::open("Settings").data(), (Value::Map{{"good", 1}}));
    EXPECT_TRUE(traced("set aside"));
}

TEST(Database, AFileThatIsNoDatabaseIsKeptAndTheGameGoesOn) {
    const std::string rubbish(5000, 'x');
    // The first number is already taken, so the damaged file must move to the second and leave the
    // earlier one alone.
    writeFile(inDataFolder("stores.db.damaged-1"), "an earlier one");
    writeFile(inDataFolder("stores.db"), rubbish);

    store("Settings", "volume", 35);

    EXPECT_EQ(readFile(inDataFolder("stores.db.damaged-1")), "an earlier one");
    EXPECT_EQ(readFile(inDataFolder("stores.db.damaged-2")), rubbish);
}

TEST(Database, DamageDeepInTheFileIsFoundAtOpening) {
    const fs::path file = inDataFolder("stores.db");
    // Twenty entries of 1,000 bytes make the file much longer than the 4,096 bytes overwritten
    // below, so its beginning stays intact and the damage cannot be noticed there.
    for (int i = 0; i < 20; ++i) {
        Database(file).write("group", {{std::to_string(i), Bytes(1000, 7)}});
    }
    // The stream is a temporary that closes at the end of this statement, so the damage is on disk
    // before the file is read back. Opening it this way does not empty the file.
    std::fstream(file).seekp(-4096, std::ios::end) << std::string(4096, '\xFF');
    const std::string damaged = readFile(file);

    EXPECT_THAT(Database(file).readAll("group"), testing::IsEmpty());
    EXPECT_EQ(readFile(inDataFolder("stores.db.damaged-1")), damaged);
}

TEST(DataFolder, IsMadePrivateOrNamedInAClearMessage) {
    // Two levels are missing, so the parent has to be made as well.
    const fs::path folder = scratchFolder() / "new" / "cadenzo";
    Runtime::current().configure({.random = {}, .dataFolder = folder, .musicFolders = {}});
    EXPECT_EQ(fs::status(prepareDataFolder()).permissions(), fs::perms::owner_all);

    fs::remove(folder);
    writeFile(folder, "a file in the way");
    // The function is handed over uncalled, since the matcher must call it to catch what it
    // throws.
    EXPECT_THAT(prepareDataFolder, testing::ThrowsMessage<IOError>(testing::HasSubstr(folder.string())));
}

TEST(DataFolder, ThatCannotBeMadeWarnsTheGameOnceAndTheRunKeepsItsValues) {
    int warnings = 0;
    Database::onCannotSave = [&] { ++warnings; };
    fs::remove_all(Runtime::current().dataFolder());
    writeFile(Runtime::current().dataFolder(), "a file in the way");

    store("Settings", "volume", 35);
    // A second save that fails must not warn again, and its value must still be readable in this
    // run.
    store("Settings", "language", "de");
    EXPECT_EQ(LocalStore::open("Settings").data(), (Value::Map{{"language", "de"}, {"volume", 35}}));
    EXPECT_EQ(warnings, 1);
    // The hook is shared by the whole program and refers to a local counter, so it must be taken
    // off before the counter goes.
    Database::onCannotSave = nullptr;
}

TEST(EncryptedStore, KeepsBytesAcrossRunsAndNeverInTheClear) {
    const std::string secret = "a very secret token";
    const Bytes bytes(secret.begin(), secret.end());
    inEarlierRun([&] {
        EncryptedStore::setItem("token", bytes);
        EncryptedStore::setItem("empty", {});
        EncryptedStore::setItem("removed", bytes);
        EncryptedStore::removeItem("removed");
    });
    EXPECT_EQ(EncryptedStore::getItem("token"), bytes);
    // An empty item differs from a missing one: the first gives empty bytes, the second gives
    // nothing.
    EXPECT_EQ(EncryptedStore::getItem("empty"), Bytes());
    EXPECT_FALSE(EncryptedStore::getItem("removed"));
    EXPECT_FALSE(anyDataFileHolds(secret));
    EXPECT_EQ(fs::status(inDataFolder("stores.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(EncryptedStore, RefusesAlteredMovedAndShortenedBytes) {
    EncryptedStore::setItem("original", {1, 2, 3});
    const Bytes sealed = *Database::current().read("encrypted", "original");
    Bytes altered = sealed;
    // Flipping a single bit is enough to make the entry fail to open.
    altered.back() ^= 1;
    // The entry under "moved" is intact and merely stands under another name, so opening it must
    // depend on the name as well as on the bytes.
    Database::current().write("encrypted", {{"original", altered}, {"moved", sealed}, {"short", Bytes{1}}});

    for (const char* key : {"original", "moved", "short"}) {
        EXPECT_THROW(EncryptedStore::getItem(key), IOError) << key;
    }
}

TEST(EncryptedStore, AnEntryTooShortToHoldItsNonceAndTagIsDamagedAndNeverReadPastItsEnd) {
    // An empty item seals to a nonce and a tag alone, which is the shortest entry that can be opened.
    EncryptedStore::setItem("empty", {});
    const std::size_t shortest = Database::current().read("encrypted", "empty")->size();
    // All three sizes lie below the shortest. Taking the nonce and tag away from such an unsigned
    // size would wrap round to a huge length, so the size has to be checked first.
    for (const std::size_t size : {std::size_t{0}, shortest / 2, shortest - 1}) {
        Database::current().write("encrypted", {{"cut", Bytes(size, 7)}});
        EXPECT_THROW(EncryptedStore::getItem("cut"), IOError) << size << " bytes";
    }
    EXPECT_EQ(EncryptedStore::getItem("empty"), Bytes());
}

TEST(EncryptedStore, ADamagedKeyIsKeptAndReplaced) {
    writeFile(inDataFolder("stores.key"), "short");
    // Support is reported although the key was unusable, because a new one takes its place.
    EXPECT_TRUE(EncryptedStore::isSupported());
    EXPECT_EQ(readFile(inDataFolder("stores.key.damaged-1")), "short");
}

TEST(Documents, AFailedWriteLeavesTheOldContent) {
    const fs::path file = documentPath("GameRecord.xml");
    EXPECT_FALSE(readFileIfExists(file));
    writeFile(file, "first, and longer");
    // The second content is shorter, so anything left of the first would show.
    writeFile(file, "second");

    // A folder under the draft's name keeps the draft from being written, and the write fails
    // before it touches the real file.
    fs::create_directory(file.string() + ".new");
    EXPECT_THROW(writeFile(file, "third"), IOError);
    EXPECT_EQ(readFileIfExists(file), "second");
}

TEST(Documents, AWriteOverALongerDraftLeftByACrashHoldsOnlyTheNewContent) {
    const fs::path file = documentPath("GameRecord.xml");
    writeFile(file.string() + ".new", "a draft from a run that crashed, longer than what comes next");
    writeFile(file, "short");
    EXPECT_EQ(readFile(file), "short");
    EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST(Documents, ANameCannotLeaveTheFolder) {
    for (const char* name : {"", "..", "../stores.db", "/etc/passwd"}) {
        EXPECT_THROW(documentPath(name), ArgumentError) << name;
    }
}

} // namespace
