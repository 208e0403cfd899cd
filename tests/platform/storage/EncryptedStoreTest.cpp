/*
 * Checks the sealing of EncryptedStore from below: items go in and out through setItem and
 * getItem, while storedBytes and store read and replace the sealed bytes in the database behind
 * its back. Whatever wasn't sealed in exactly that form under this installation's key must raise
 * an IOError and never yield altered content. The key lies in a file in the data folder, so a
 * different folder stands for a different installation.
 */
#include "platform/storage/EncryptedStore.h"
#include "platform/core/Files.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "support/TestEnvironment.h"

#include <set>

using namespace support;
namespace fs = std::filesystem;

namespace {

const Bytes TOKEN = {'a', ' ', 't', 'o', 'k', 'e', 'n'};

Bytes storedBytes(const std::string& key) {
    return Database::current().read("encrypted", key).value();
}

void store(const std::string& key, const Bytes& sealed) {
    Database::current().write("encrypted", {{key, sealed}});
}

// Takes two digits at a time, so "6465" gives the bytes 100 and 101. A single digit left at the
// end is ignored.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(EncryptedStore, SealingTheSameBytesAgainNeverStoresTheSameBytes) {
    std::set<Bytes> sealings;
    // The first sealing belongs to an earlier run, so a nonce that is counted from the same start
    // in each run would show up as a repeat.
    inEarlierRun([] { EncryptedStore::setItem("token", TOKEN); });
    sealings.insert(storedBytes("token"));

    // Enough sealings that a nonce with only a few random bits would repeat among them.
    constexpr int count = 64;
    for (int i = 0; i < count; ++i) {
        EncryptedStore::setItem("token", TOKEN);
        sealings.insert(storedBytes("token"));
    }

    // The set drops duplicates, so 64 sealings and the earlier one give 65 only if all differ.
    EXPECT_EQ(sealings.size(), count + 1U);
    EXPECT_EQ(EncryptedStore::getItem("token"), TOKEN);
}

TEST(EncryptedStore, RefusesAChangeToAnyStoredByte) {
    EncryptedStore::setItem("token", TOKEN);
    const Bytes sealed = storedBytes("token");
    std::vector<Bytes> forgeries;
    for (size_t i = 0; i < sealed.size(); ++i) {
        forgeries.push_back(sealed);
        // One bit is changed in each byte in turn, so no part of the stored form may go unchecked.
        // The last two variants are one byte too short and one too long.
        forgeries.back()[i] ^= 0x80;
    }
    forgeries.emplace_back(sealed.begin(), sealed.end() - 1);
    forgeries.push_back(sealed);
    forgeries.back().push_back(0);

    for (size_t i = 0; i < forgeries.size(); ++i) {
        store("token", forgeries[i]);
        EXPECT_THROW(EncryptedStore::getItem("token"), IOError) << "forgery " << i;
    }
    // With the original bytes back the item opens again, so the refusals came from the changes and
    // left no lasting mark.
    store("token", sealed);
    EXPECT_EQ(EncryptedStore::getItem("token"), TOKEN);
}

TEST(EncryptedStore, BytesFromAnotherInstallationCannotBeRead) {
    const fs::path otherFolder = scratchFolder() / "other installation";
    inEarlierRun([&] {
        // The earlier run works in another data folder, and so seals under that folder's key.
        Runtime::current().configure({.clock = std::make_shared<ManualClock>(), .dataFolder = otherFolder});
        EncryptedStore::setItem("token", TOKEN);
    });
    EncryptedStore::setItem("token", TOKEN);
    const auto theirs = Database(otherFolder / "stores.db").read("encrypted", "token").value();

    store("token", theirs);

    EXPECT_THROW(EncryptedStore::getItem("token"), IOError);
    EXPECT_NE(readFile(otherFolder / "stores.key"), readFile(Runtime::current().dataFolder() / "stores.key"));
}

TEST(EncryptedStore, ReadsWhatAnEarlierVersionOfTheGameSealed) {
    // The key, and an item sealed under it with a nonce of 100 to 111, as players' folders hold them.
    std::string key;
    for (char i = 0; i < 32; ++i) {
        key += i;
    }
    // The key has to be in place before the store is first used, or the item would be opened under
    // a different one.
    writeFile(prepareDataFolder() / "stores.key", key);
    // The item has 50 bytes for a text of 22: the nonce takes the first 12, and sealing adds 28 in
    // all. A change to this layout or to the cipher would make existing items unreadable, and this
    // test fail.
    store("token",
          fromHex("6465666768696a6b6c6d6e6f038fc7a9e6e3352295992f31e97e725b293baa09128c38be58103085fa090b8e36e2"
                  "7f6fea1e"));

    const std::string expected = "a token from last year";
    EXPECT_EQ(EncryptedStore::getItem("token"), Bytes(expected.begin(), expected.end()));
}

} // namespace
