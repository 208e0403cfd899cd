/*
 * Checks records that keep single values or named properties in a local store. Reading a missing
 * value stores its default, so the first read decides what later reads return, even through a new
 * record object with another default. Further tests cover settings that apply themselves, day
 * counting and storage that cannot be opened.
 */
#include "platform/storage/Files.h"
#include "support/TestEnvironment.h"
#include "vantor/data/records/DateRecord.h"
#include "vantor/data/records/ObjectRecord.h"
#include "vantor/data/records/SettingRecord.h"

using namespace support;
using namespace vantor;

namespace {

TEST(Record, TheFirstReadStoresAnyDefaultButNull) {
    inEarlierRun([] {
        BaseRecord("Store", "zero", 0).value();
        BaseRecord("Store", "false", false).value();
        BaseRecord("Store", "empty", "").value();
        EXPECT_TRUE(BaseRecord("Store", "null").value().isNull());
    });
    EXPECT_EQ(BaseRecord("Store", "zero", 9).value(), Value(0));
    EXPECT_EQ(BaseRecord("Store", "false", true).value(), Value(false));
    EXPECT_EQ(BaseRecord("Store", "empty", "other").value(), Value(""));
    EXPECT_FALSE(BaseRecord("Store", "null").hasRecord());
}

TEST(Record, ASettingIsAppliedOnceForItsDefaultAndAfterEachWrite) {
    std::vector<int> applied;
    SettingRecord volume("Store", "volume", 35);
    // The callback reads the record it belongs to, so applying must not start again from inside
    // that read.
    volume.applySettingFunc = [&] { applied.push_back(volume.value().toInt()); };
    volume.value();
    volume.value();
    volume.setValue(80);
    EXPECT_THAT(applied, testing::ElementsAre(35, 80));
}

TEST(Record, DaysAreCountedWithTheirFractionFromTheFirstReadOrTheLastToday) {
    DateRecord date("Store", "date");
    EXPECT_EQ(date.spanDays(), 0);
    manualClock().advance(10 * 3600);
    // 10 of 24 hours are 0.4167 days. After setToday() one hour gives 0.0417, read through a
    // second object to show that the date was stored.
    EXPECT_NEAR(date.spanDays(), 0.4167, 0.0001);
    date.setToday();
    manualClock().advance(3600);
    EXPECT_NEAR(DateRecord("Store", "date").spanDays(), 0.0417, 0.0001);
    EXPECT_THROW(date.setDefaultValue(1), Error);
}

TEST(Record, WithoutStorageReadsGiveTheDefaultAndWritesFail) {
    // A directory in place of the database file makes storage unavailable. Reads then fall back on
    // the default, but a write must report the failure.
    std::filesystem::create_directory(prepareDataFolder() / "stores.db");
    BaseRecord record("Store", "volume", 35);
    ObjectRecord properties("Store");

    EXPECT_EQ(record.value(), Value(35));
    EXPECT_EQ(properties.getProperty("name", "none"), Value("none"));
    EXPECT_FALSE(properties.hasProperty("name"));
    EXPECT_THROW(record.setValue(1), IOError);
}

TEST(ObjectRecord, NamesThatDifferInReplacedCharactersShareAStore) {
    EXPECT_EQ(ObjectRecord("a:b").getProperty("x", 1), Value(1));
    // Gives 1, not 2, because the first read stored its default under the shared name. A hyphen is
    // kept, so "a-b" is a store of its own.
    EXPECT_EQ(ObjectRecord("aéb").getProperty("x", 2), Value(1));
    EXPECT_FALSE(ObjectRecord("a-b").hasRecord());

    ObjectRecord("a b").clear();
    EXPECT_FALSE(ObjectRecord("a_b").hasRecord());
}

} // namespace
