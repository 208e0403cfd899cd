/*
 * Covers how the game's language is chosen: by the dialog of the first start, and later through
 * the settings. The tests compare the value in the language record with the taps made so far,
 * which shows when a choice is merely pending and when it has been stored. They also check that a
 * second settings box is refused and that a button without a known language changes nothing.
 */
#include "cadenzo/desk/responseBoxes/LocaleResponseBox.h"
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"
#include "support/Game.h"
#include "support/ThemedStage.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/locale/LocaleManager.h"

using namespace support;
using namespace cadenzo;

namespace {

constexpr const char* RESTART = "Please restart to apply new changes.";

Value storedLanguage() {
    return LocaleManager::CurrentMangaer()->record()->value();
}

TEST(SettingsDialog, OnlyTheFirstStartAsksForALanguage) {
    // The first start happens in an earlier run, so the launch below finds its stored choice and
    // must not ask again.
    inEarlierRun([] {
        launchGame();
        tap("中(簡)");
        EXPECT_TRUE(showsText(RESTART));
    });
    launchGame();
    EXPECT_EQ(LocaleManager::CurrentMangaer()->language(), "zh");
    EXPECT_FALSE(shows<LocaleResponseBox>());
}

TEST(SettingsDialog, ALanguageChosenThereWaitsForSave) {
    launchGame();
    tap("English");
    EXPECT_FALSE(showsText(RESTART));
    const auto open = [] {
        OptionResponseBox::CurrentBox()->show();
        advanceFrames(2);
    };

    open();
    tap("Change");
    tap("中(繁)");
    tap("Don't Save");
    // Turning down the follow-up question leaves "en" in the record, but the pending choice is not
    // lost: the next opening saves zh_TW without choosing it again.
    tap("Nope");
    EXPECT_EQ(storedLanguage(), Value("en"));

    open();
    tap("Save");
    EXPECT_EQ(storedLanguage(), Value("zh_TW"));
    EXPECT_TRUE(showsText(RESTART));
}

TEST(SettingsDialog, ThereIsOneAndItsLanguagesComeOnlyFromItsButtons) {
    startGame();
    OptionResponseBox* settings = OptionResponseBox::CurrentBox();
    EXPECT_THAT([] { make<OptionResponseBox>(); }, FailsWith("Duplicated LSO ID."));
    EXPECT_EQ(OptionResponseBox::CurrentBox(), settings);

    LocaleResponseBox* languages = settings->localeBox();
    const auto stranger = GUIUtil::createGUIButton(nullptr, "Klingon");
    for (const Button* button : {stranger.get(), static_cast<Button*>(nullptr)}) {
        // The box closes after each failed choice, so it has to be shown anew for every button. A
        // null button is reported as "Unknown Language", one with a strange label by that label.
        languages->show();
        advanceFrames(2);
        languages->changeLocaleHandler(button);
        EXPECT_EQ(languages->language(), "");
        EXPECT_FALSE(shows<LocaleResponseBox>());
    }
    EXPECT_TRUE(traced("[ALERT] Cannot convert language: Klingon"));
    EXPECT_TRUE(traced("[ALERT] Cannot convert language: Unknown Language"));
}

} // namespace
