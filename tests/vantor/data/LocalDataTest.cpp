/*
 * Checks that local data survives restarts, damage and a missing encrypted store, and that
 * consumable balances stay correct when spent and merged. inEarlierRun() prepares what a previous
 * start left behind, and the code after it loads that state again. The LocalData tests run once
 * with the encrypted store and once without it. A group keeps its amounts in one child per device,
 * which is why the device identity and the registration of both classes matter to the balance.
 */
#include "platform/storage/Database.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "support/TestEnvironment.h"
#include "vantor/data/local/LConsumableData.h"
#include "vantor/data/local/LDeviceUID.h"
#include "vantor/data/local/LGroupConsumableData.h"
#include "vantor/data/local/LocalDataManager.h"
#include "vantor/game/properties/IProperty.h"

using namespace support;
using namespace vantor;

namespace {

LocalDataManager& manager() {
    return *LocalDataManager::CURRENT_MANAGER();
}

Value newCoins() {
    return make<LGroupConsumableData>("coins", 1);
}

// Both aliases have to be registered before loading, because a group whose child class is unknown
// is not loaded. Returns null when the stored bytes cannot be read.
LGroupConsumableData* loadCoins() {
    registerClassAlias<LGroupConsumableData>();
    registerClassAlias<LConsumableData>();
    return manager().load("coins", newCoins).object<LGroupConsumableData>();
}

// Loading again yields the same object, so the second call saves the purchase just made.
void earn(double amount) {
    loadCoins()->purchase(amount);
    manager().saveLocalData(loadCoins());
}

// A directory at this path keeps the encrypted store from being supported, which the first
// LocalData test asserts. It has to exist before the store is first used.
void takeEncryptedStoreAway() {
    std::filesystem::create_directory(prepareDataFolder() / "stores.key.new");
}

/// The parameter says whether the platform has its encrypted store.
struct LocalData : testing::TestWithParam<bool> {
    LocalData() {
        if (!GetParam()) {
            takeEncryptedStoreAway();
        }
    }

    // Writes behind the manager's back into whichever store it reads in this variant. The
    // encrypted case goes straight to the database, past the encryption, and the plain case needs
    // the flush.
    static void damage(const std::string& key) {
        if (GetParam()) {
            Database::current().write("encrypted", {{key, Bytes(60, 1)}});
        } else {
            LocalStore::open("LocalDataRecord").set(key, Bytes(60, 1));
            LocalStore::open("LocalDataRecord").flush();
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Stores, LocalData, testing::Bool(),
                         [](const auto& store) { return store.param ? "Encrypted" : "Plain"; });

TEST_P(LocalData, ASaveAndARemovalSurviveACrash) {
    inEarlierRun([] {
        earn(40);
        manager().save("note", "hello");
        manager().clear("note");
    });
    ASSERT_EQ(EncryptedStore::isSupported(), GetParam());
    EXPECT_EQ(loadCoins()->balance(), 40);
    EXPECT_TRUE(loadCoins()->hasSavedRevision());
    EXPECT_EQ(loadCoins(), loadCoins());
    // The purchase was booked on the child that belongs to this device.
    EXPECT_TRUE(loadCoins()->hasChild(LDeviceUID::current()->key()));
    EXPECT_EQ(manager().load("note", [] { return "fresh"; }), Value("fresh"));
}

TEST_P(LocalData, UnreadableBytesGiveNothingUntilTheyAreSetAside) {
    damage("coins");
    EXPECT_EQ(loadCoins(), nullptr);
    // The second read shows that the first did not replace the damaged entry with fresh coins.
    // Only setAside() lets the factory supply a new object.
    EXPECT_EQ(loadCoins(), nullptr);
    EXPECT_TRUE(traced("[WARNING] Reading local data error: "));

    manager().setAside("coins");
    ASSERT_NE(loadCoins(), nullptr);
    EXPECT_EQ(loadCoins()->balance(), 0);
}

TEST_P(LocalData, ADamagedIdentityIsReplacedAndTheBalanceKept) {
    // Bytes that cannot be read, and an entry that reads well but is no identity (as one whose class name was
    // damaged reads: the bare map of its members).
    const std::function<void()> damages[] = {
        [] { damage(LDeviceUID::CLASS_ALIAS_NAME); },
        [] {
            manager().save(LDeviceUID::CLASS_ALIAS_NAME, Value::Map{{"key", "not-an-identity"}});
        },
    };
    for (const auto& damageIdentity : damages) {
        inEarlierRun([&] {
            earn(40);
            damageIdentity();
        });
        inEarlierRun([] {
            ASSERT_NE(LDeviceUID::current(), nullptr);
            // The 40 were earned under the identity that is now lost, yet they must remain
            // spendable under its replacement: 40 - 25 = 15.
            EXPECT_TRUE(loadCoins()->consume(25));
            EXPECT_EQ(loadCoins()->balance(), 15);
            EXPECT_THAT(LDeviceUID::current()->key(),
                        testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
            // Lets the next kind of damage start from zero again; otherwise its balance would
            // begin at 15.
            manager().clear("coins");
        });
    }
}

TEST_P(LocalData, ASecretIsStoredEncryptedOrNotAtAll) {
    struct Token : LBaseSlotData {
        using LBaseSlotData::LBaseSlotData;
        bool isSecret() const override { return true; }
    };
    const auto nothing = [] { return Value(); };
    inEarlierRun([&] {
        manager().save("token", make<Token>("secret", 1));
        EXPECT_TRUE(manager().load("token", nothing).isObject());
    });
    // Within one run the token can be loaded in both variants, but after a restart it is there
    // only with the encrypted store. The plain store must stay empty either way, so there is no
    // silent fallback.
    EXPECT_EQ(manager().load("token", nothing).isNull(), !GetParam());
    EXPECT_EQ(LocalStore::open("LocalDataRecord").size(), 0U);
}

TEST(LocalDataManager, AFailedWriteLeavesTheObjectUnsaved) {
    const auto unnumbered = make<LConsumableData>("coins");
    unnumbered->purchase(5);
    EXPECT_THAT([&] { manager().saveLocalData(unnumbered); },
                testing::ThrowsMessage<Error>("Remember to set the Slot ID"));
    EXPECT_FALSE(unnumbered->hasSavedRevision());
}

TEST(LocalDataManager, SavingRegistersAClassThatWasForgotten) {
    const auto coins = make<LGroupConsumableData>("coins", 1);
    // Creates a child, whose class also has to be registered for the group to be readable later.
    coins->getChild("device");
    manager().save("coins", coins);
    EXPECT_TRUE(isClassAliasRegistered(LConsumableData::CLASS_ALIAS_NAME));
    EXPECT_TRUE(traced("with aliasName: LocalData Consumable Data"));
}

TEST(LocalDataManager, AGroupIsNeverLoadedWithoutOneOfItsChildren) {
    inEarlierRun([] { earn(40); });
    registerClassAlias<LGroupConsumableData>();
    // Null is better than a group lacking a child, whose balance would be too low. The refusal
    // leaves the stored data alone, so loading works once both classes are registered.
    EXPECT_TRUE(manager().load("coins", newCoins).isNull());
    EXPECT_EQ(loadCoins()->balance(), 40);
}

TEST(Consumable, CannotBeOverdrawnWhateverTheSign) {
    const auto coins = make<LGroupConsumableData>();
    // Amounts count by their size, so -3 adds 3 and both attempts to take 4 are refused. A refusal
    // changes nothing and leaves the saved mark in place.
    coins->purchase(-3);
    coins->setRevisionSaved();

    EXPECT_FALSE(coins->consume(4));
    EXPECT_FALSE(coins->consume(-4));
    EXPECT_TRUE(coins->hasSavedRevision());
    EXPECT_EQ(coins->balanceProperty()->value(), 3);

    EXPECT_TRUE(coins->consume(3));
    EXPECT_FALSE(coins->hasSavedRevision());
    EXPECT_EQ(coins->balanceProperty()->value(), 0);
    coins->purchase(5);
    EXPECT_EQ(coins->balanceProperty()->value(), 5) << "the shown balance follows a purchase";
}

TEST(Consumable, MergingGivesBothCopiesEveryDevicesLargerAmounts) {
    const auto x = make<LGroupConsumableData>();
    const auto y = make<LGroupConsumableData>();
    x->getChild("A");
    as<LConsumableData>(x->getChild("C"))->purchase(10);
    as<LConsumableData>(x->getChild("C"))->consume(2, true);
    x->purchase(9);
    as<LConsumableData>(y->getChild("B"))->purchase(1);
    as<LConsumableData>(y->getChild("C"))->purchase(15);

    // For each child the larger purchased and the larger consumed amount win: C becomes 15 - 2 =
    // 13, and with 9 from this device and 1 from B the balance is 23 on both sides.
    x->syncWith(y);

    EXPECT_EQ(x->balance(), 23);
    EXPECT_EQ(y->balance(), 23);
    EXPECT_TRUE(y->hasChild("A"));
    EXPECT_THAT([&] { x->addChild(make<LConsumableData>("B")); },
                testing::ThrowsMessage<Error>("Duplicated Data ID: B"));
}

} // namespace
