/*
 * Checks the path from a plugged-in controller to its stored button mapping. The fixture adds
 * simulated devices, moves their controls and drives the setup box through its rows, and the tests
 * then read the record kept under the device's identifier. Choices made in the setup box reach
 * that record when "Save and Exit" is tapped.
 */
#include "platform/device/GameInput.h"
#include "platform/storage/LocalStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/GroupedList.h"
#include "support/ThemedStage.h"
#include "vantor/constants/GamePad.h"
#include "vantor/data/input/GameInputManager.h"
#include "vantor/data/settings/GamePadSettingListItemData.h"
#include "vantor/display/responseBoxes/BaseSettingResponseBox.h"
#include "vantor/display/responseBoxes/GamePadSetupResponseBox.h"

using namespace support;
using namespace vantor;

namespace {

struct Controllers : testing::Test {
    Controllers() {
        startThemedStage();
        GameInput::current().isSupported = true;
    }

    static GameInputDevice* plugIn(const std::string& name, const std::string& id = "pad") {
        const auto device = make<GameInputDevice>(id, name, 5, 17);
        GameInput::current().addDevice(device);
        return device;
    }

    // Looks up the record anew at each call under plugIn()'s default identifier, so a replaced
    // device is seen as well.
    static GameInputRecord& record() { return *GameInputManager::currentManager()->getRecord("pad"); }

    // The frame that follows lets listeners see the new value before the test goes on.
    static void move(GameInputDevice* device, size_t control, double value) {
        device->controls.at(control)->setValue(value);
        advanceFrames();
    }

    static void openSetup() {
        make<GamePadSetupResponseBox>("pad")->show();
        advanceFrames(2);
    }

    // Throws instead of returning null, so a missing row is reported by its label.
    static DisplayObject* buttonOf(const std::string& rowLabel) {
        for (ItemRenderer* row : findAll<ItemRenderer>()) {
            if (row->label() == rowLabel) {
                return row->accessory();
            }
        }
        throw Error("No row " + rowLabel);
    }
};

TEST_F(Controllers, AKnownControllerGetsItsMappingAndAnotherOneUnderItsIdentifierStartsEmpty) {
    GameInputDevice* first = plugIn(GameInputManager::Device_PS4);
    EXPECT_EQ(record().getControlId(GamePad::BUTTON_A), "BUTTON_11");
    EXPECT_EQ(record().getGamePadId("AXIS_3"), GamePad::BUTTON_L2);
    EXPECT_TRUE(GameInputManager::hasEnabledController());

    GameInput::current().removeDevice(first);
    plugIn("256");
    // A single space stands for "no control assigned". The new device has the same identifier but
    // another name, so it must not inherit the earlier mapping.
    EXPECT_EQ(record().getControlId(GamePad::BUTTON_A), " ");
    EXPECT_EQ(record().getProperty(GamePad::DEVICE_NAME), Value("256"));
}

TEST_F(Controllers, SavingKeepsBothFunctionsOfOneControl) {
    plugIn(GameInputManager::Device_RockCandyMapping_XP);
    openSetup();
    // Taken before saving: leaving the setup without a change has to write back the same mapping.
    const Value::Map mapping = LocalStore::open("pad").data();
    tap("Save and Exit");
    EXPECT_EQ(LocalStore::open("pad").data(), mapping) << "the sticks keep their direction";
    // One axis serves two buttons, so their ids are combined as bit flags, and saving must keep
    // both.
    EXPECT_EQ(record().getGamePadId("AXIS_2"), GamePad::BUTTON_L2 | GamePad::BUTTON_R2);
    EXPECT_EQ(record().getProperty(GamePad::DEVICE_NAME), Value(GameInputManager::Device_RockCandyMapping_XP));
}

TEST_F(Controllers, AWaitingRowTakesAFirmMoveOfItsOwnDeviceFromTheRowThatHadIt) {
    GameInputDevice* pad = plugIn(GameInputManager::Device_XBOX360_WIN8);
    GameInputDevice* other = plugIn("Other", "other");
    openSetup();
    tap(buttonOf("L1"));
    // Neither of these moves may count: the first comes from another device, the second stays just
    // under the threshold of 0.5.
    move(other, 9, 1);
    move(pad, 9, 0.49);
    EXPECT_TRUE(showsText("(Press Key)"));

    move(pad, 9, 0.5);
    EXPECT_THAT(shownTexts(buttonOf("L1")), testing::ElementsAre("BUTTON_9"));
    // The row already shows the new control, but the record keeps R1 until the box is saved.
    EXPECT_EQ(record().getGamePadId("BUTTON_9"), GamePad::BUTTON_R1);

    tap("Save and Exit");
    EXPECT_EQ(record().getGamePadId("BUTTON_9"), GamePad::BUTTON_L1);
    EXPECT_EQ(record().getControlId(GamePad::BUTTON_R1), " ");
}

TEST_F(Controllers, AStickDraggedTheNegativeWayIsStoredAsReversed) {
    GameInputDevice* pad = plugIn("Unknown pad");
    openSetup();
    // Scrolls the list to bring the wanted row into reach, then gives the scrolling a second to
    // settle.
    turnWheel(middleOf(find<GroupedList>()), -200);
    advance(1);
    tap(buttonOf("R Axis Y"));
    EXPECT_TRUE(showsText("(Drag the Stick UP)"));
    move(pad, 1, -1);
    tap("Save and Exit");
    EXPECT_EQ(record().getGamePadId("AXIS_1"), GamePad::RIGHT_STICK_YAXIS | GamePad::INVERT_AXIS);
    EXPECT_TRUE(record().isInverted("AXIS_1"));
    // Being reversed makes the stick no button: the setup still finds nothing for the right middle one.
    EXPECT_EQ(record().getControlId(GamePad::MID_BUTTON_R), " ");
}

TEST_F(Controllers, TheSettingsRowOpensTheSetupForTheControllerThatMovesUnlessPutOff) {
    GameInputDevice* pad = plugIn("Unknown pad");
    const auto rows = make<ListCollection>(std::vector{make<GamePadSettingListItemData>()});
    make<BaseSettingResponseBox>(nullptr, nullptr, "Settings", rows)->show();
    advanceFrames(2);
    tap("Change");
    tap("Later");
    // "Later" must have ended the waiting, so even a full move opens nothing here.
    move(pad, 0, 1);
    tap("Change");
    move(pad, 0, 0.1);
    EXPECT_FALSE(shows<GamePadSetupResponseBox>());

    // The size of the move counts, not its sign.
    move(pad, 0, -0.5);
    EXPECT_TRUE(shows<GamePadSetupResponseBox>());
    EXPECT_FALSE(shows<Alert>());
}

} // namespace
