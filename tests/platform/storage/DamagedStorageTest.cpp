#include "platform/core/Files.h"
#include "platform/storage/Database.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/Serialization.h"
#include "support/TestEnvironment.h"

#include <sqlite3.h>

#include <fstream>

using namespace support;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

fs::path inDataFolder(const std::string& name) {
    return Runtime::current().dataFolder() / name;
}

struct KeptEntry {
    std::string group;
    std::string name;
    Bytes content;

    bool operator==(const KeptEntry&) const = default;
    friend void PrintTo(const KeptEntry& entry, std::ostream* out) {
        *out << entry.group << "/" << entry.name << " (" << entry.content.size() << " bytes)";
    }
};

/// What the database file holds in its table of damaged entries, in the order that they were put there. It is read
/// with a connection of its own, as the next run would find it.
std::vector<KeptEntry> damagedEntries() {
    sqlite3* connection = nullptr;
    const std::string file = inDataFolder("stores.db").string();
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(connection, sqlite3_close);
    sqlite3_stmt* rows = nullptr;
    const char* sql = "SELECT store, name, content FROM damaged_entries ORDER BY rowid";
    EXPECT_EQ(sqlite3_prepare_v2(connection, sql, -1, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finishing(rows, sqlite3_finalize);

    std::vector<KeptEntry> entries;
    const auto text = [&](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, column)));
    };
    while (rows != nullptr && sqlite3_step(rows) == SQLITE_ROW) {
        const auto* content = static_cast<const uint8_t*>(sqlite3_column_blob(rows, 2));
        entries.push_back({text(0), text(1), Bytes(content, content + sqlite3_column_bytes(rows, 2))});
    }
    return entries;
}

void store(const std::string& storeName, const std::string& name, const Value& value) {
    LocalStore::open(storeName).set(name, value);
    LocalStore::open(storeName).flush();
}

TEST(DamagedEntries, AnEntryThatCannotBeReadIsKeptByteForByteAndLeavesItsStore) {
    const Bytes unreadable{1, 99, 0, 255, 7};
    inEarlierRun([&] {
        store("Settings", "good", 1);
        Database::current().write("store:Settings", {{"bad", unreadable}});
    });
    inEarlierRun([] { EXPECT_EQ(LocalStore::open("Settings").data(), (Value::Map{{"good", 1}})); });

    // Kept once, by the run that found it, and no longer among the entries that a store reads.
    EXPECT_EQ(LocalStore::open("Settings").data(), (Value::Map{{"good", 1}}));
    EXPECT_EQ(Database::current().read("store:Settings", "bad"), std::nullopt);
    EXPECT_THAT(damagedEntries(), ElementsAre(KeptEntry{"store:Settings", "bad", unreadable}));
}

TEST(DamagedEntries, WhatIsSetAsideOnRequestIsItsLatestValueAndNothingOverwritesIt) {
    const Bytes secret{4, 5, 6};
    inEarlierRun([&] {
        LocalStore& slots = LocalStore::open("Slots");
        store("Slots", "slot", "first");
        slots.set("slot", "latest");
        slots.setAside("slot");
        store("Slots", "slot", "again");
        slots.setAside("slot");

        EncryptedStore::setItem("token", secret);
        EncryptedStore::setItemAside("token");
    });

    const auto kept = damagedEntries();
    ASSERT_EQ(kept.size(), 3U);
    EXPECT_EQ(kept[0], (KeptEntry{"store:Slots", "slot", serialize("latest")}));
    EXPECT_EQ(kept[1], (KeptEntry{"store:Slots", "slot", serialize("again")}));
    EXPECT_EQ(kept[2].group + "/" + kept[2].name, "encrypted/token");
    EXPECT_FALSE(LocalStore::open("Slots").has("slot"));
    EXPECT_EQ(EncryptedStore::getItem("token"), std::nullopt);

    // Every sealing differs, so the kept bytes are checked by putting them back, when they open as what was stored.
    Database::current().write("encrypted", {{"token", kept[2].content}});
    EXPECT_EQ(EncryptedStore::getItem("token"), secret);
}

TEST(Database, ADamagedFileIsSetAsideWithItsLogAsTheyWereFound) {
    const fs::path file = inDataFolder("stores.db");
    const fs::path log = inDataFolder("stores.db-wal");
    for (int i = 0; i < 20; ++i) {
        Database(file).write("group", {{std::to_string(i), Bytes(1000, 7)}});
    }
    // The earlier run ends before its last change is folded into the file.
    inEarlierRun([] { Database::current().write("group", {{"last", Bytes(100, 8)}}); });
    ASSERT_GT(fs::file_size(log), 0U);
    std::fstream(file).seekp(-4096, std::ios::end) << std::string(4096, '\xFF');
    const std::string damaged = readFile(file);
    const std::string damagedLog = readFile(log);

    EXPECT_THAT(Database(file).readAll("group"), testing::IsEmpty());
    EXPECT_EQ(readFile(inDataFolder("stores.db.damaged-1")), damaged);
    EXPECT_EQ(readFile(inDataFolder("stores.db.damaged-1-wal")), damagedLog);
}

TEST(Files, AReadThatFailsIsAnErrorAndNeverAShorterContent) {
    const fs::path folder = scratchFolder() / "a folder";
    const fs::path file = scratchFolder() / "a file";
    fs::create_directory(folder);
    writeFile(file, "content");

    EXPECT_THROW(readFile(folder), IOError);
    EXPECT_THROW(readFileIfExists(folder), IOError);
    // Only a file that is known to be missing counts as missing; any other failure to look for it is an error.
    EXPECT_THROW(readFileIfExists(file / "below"), IOError);
    EXPECT_EQ(readFileIfExists(folder / "missing"), std::nullopt);
    EXPECT_EQ(readFileIfExists(file), "content");
}

TEST(EncryptedStore, AKeyThatCannotBeReadIsNeitherReplacedNorSetAside) {
    const fs::path key = inDataFolder("stores.key");
    fs::create_directories(key);

    EXPECT_FALSE(EncryptedStore::isSupported());
    EXPECT_THROW(EncryptedStore::setItem("token", {1}), IOError);
    EXPECT_TRUE(fs::is_directory(key));
    EXPECT_FALSE(fs::exists(inDataFolder("stores.key.damaged-1")));
}

} // namespace
