/*
 * Works the game mode dialog by its arrows and checks the texts on its rows, the mode it yields
 * and what a later start restores. Each test opens the dialog, steps rows by their place in it,
 * and then saves or cancels. Texts are compared as one flat list, which also holds two details
 * that have no row in the enum.
 */
#include "cadenzo/data/game/d2/GameModes.h"
#include "cadenzo/desk/responseBoxes/GameModeResponseBox.h"
#include "cadenzo/desk/responseBoxes/Stepper.h"
#include "support/Game.h"

using namespace support;
using namespace cadenzo;
using testing::ElementsAre;

namespace {

// The values are positions: step uses them as indexes into the steppers found on the screen, so
// they must follow the order of the rows.
enum Row { MODE, INTENSITY, TRACKS, DIFFICULTY, SPEED };

// The returned reference keeps the dialog alive after Save or Cancel, so that a test can still
// read its mode or show it again.
Ref<GameModeResponseBox> openDialog() {
    startGame();
    auto box = make<GameModeResponseBox>();
    box->show();
    advanceFrames(2);
    return box;
}

/// Taps the row's next arrow, or for a negative count its previous one.
void step(Row row, int count) {
    const Stepper* stepper = findAll<Stepper>().at(row);
    for (int taps = 0; taps < std::abs(count); ++taps) {
        tap(count > 0 ? stepper->nextIcon() : stepper->preIcon());
    }
    advance(1);
}

std::vector<std::string> shownSettings() {
    std::vector<std::string> texts;
    for (Stepper* stepper : findAll<Stepper>()) {
        std::ranges::copy(shownTexts(stepper), std::back_inserter(texts));
    }
    std::erase_if(texts, [](const std::string& text) { return text == " " || text == "..."; });
    return texts;
}

TEST(GameModeDialog, ALevelShowsItsDetailsAndOnlyCustomLetsThemChange) {
    const auto box = openDialog();
    EXPECT_THAT(shownSettings(), ElementsAre("Auto", "4", "Normal", "Fast", "Tolerant", "Off"));
    step(DIFFICULTY, 2);
    step(SPEED, 1);
    EXPECT_THAT(shownSettings(), ElementsAre("Auto", "4", "Hell", "Faster", "Strict", "On"));

    // Custom is the last level and the row stops there: five taps reach it from Hell here, and
    // from Normal in a later test.
    step(DIFFICULTY, 5);
    step(SPEED, 2);
    EXPECT_THAT(shownSettings(), ElementsAre("Auto", "4", "Custom", "Fastest", "Tolerant", "Off"));
    tap("Save");
    // The bits of FILTER_DIFFICULTY are masked out, and the rest must add up to 131202.
    EXPECT_EQ(box->currentMode()->actualDifficulty() & ~BaseGameMode::FILTER_DIFFICULTY, 131072 + 2 + 128);
}

TEST(GameModeDialog, CancelLeavesEverythingAsItWas) {
    const auto box = openDialog();
    step(MODE, 1);
    step(TRACKS, 1);
    tap("Cancel");
    EXPECT_EQ(box->currentMode()->name(), "Simple2D");

    // The same object is shown again, so its rows have to drop the steps that were cancelled.
    box->show();
    advanceFrames(2);
    EXPECT_THAT(shownSettings(), ElementsAre("Auto", "4", "Normal", "Fast", "Tolerant", "Off"));
}

TEST(GameModeDialog, TheSavedCustomLevelIsThereAtTheNextStart) {
    inEarlierRun([] {
        openDialog();
        step(DIFFICULTY, 5);
        step(SPEED, 2);
        tap("Save");
    });
    const auto box = openDialog();
    EXPECT_THAT(shownSettings(), ElementsAre("Auto", "4", "Custom", "Fastest", "Tolerant", "Off"));
    EXPECT_EQ(box->currentMode()->actualDifficulty() & ~BaseGameMode::FILTER_DIFFICULTY, 131072 + 2 + 128);
}

TEST(GameModeDialog, TheSavedModeAndSettingsAreThereAtTheNextStart) {
    inEarlierRun([] {
        openDialog();
        step(MODE, -1);
        step(INTENSITY, 1);
        step(TRACKS, 2);
        tap("Save");
    });
    EXPECT_EQ(openDialog()->currentMode()->name(), "Invader2D");
    EXPECT_THAT(shownSettings(), ElementsAre("Low", "6", "Normal", "Fast", "Tolerant", "Off"));
}

} // namespace
