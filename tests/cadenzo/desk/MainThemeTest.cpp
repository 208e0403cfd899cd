/*
 * Checks the skins, icon tints and click sounds that the game's theme gives to buttons. Each test
 * puts a button on the stage with a style name and then looks at its skin or at the sound that a
 * tap plays. The theme is built on the texture atlas of the themed stage, so that stage has to be
 * started first.
 */
#include "cadenzo/desk/theme/MainTheme.h"

#include "cadenzo/desk/components/SongListItemRenderer.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "support/ThemedStage.h"
#include "vantor/data/lists/ResponseData.h"

namespace {

using namespace cadenzo;
using namespace support;

class GameTheme : public testing::Test {
protected:
    GameTheme() {
        startThemedStage();
        theme = make<MainTheme>(DefaultTheme::CurrentTheme()->uiTextureAtlas());
        theme->initialize();
    }

    template <class T = Button>
    static Ref<T> styled(std::string_view token, DisplayObject* icon = nullptr) {
        // The style name and icon are set before the button goes on the stage, so the theme finds
        // both when it styles it.
        const auto button = make<T>();
        button->styleNameList().add(token);
        button->setDefaultIcon(icon);
        button->setSize(100, 50);
        return onStage(button);
    }

    // Needs a button whose current skin is a Scale9Image.
    static Texture* skinPicture(const Button* button) { return as<Scale9Image>(button->currentSkin())->texture(); }

    Ref<MainTheme> theme;
};

TEST_F(GameTheme, OuterResponsesLookPressedAndATabLooksSelectedUnderTheFinger) {
    EXPECT_EQ(skinPicture(styled(ResponseData::LEFT_RESPONSE_STYLE)), picture("buttons/button/button-down-skin"));
    EXPECT_EQ(skinPicture(styled(ResponseData::MIDDLE_RESPONSE_STYLE)), picture("buttons/button/button-up-skin"));

    const auto tab = styled<ToggleButton>(MainTheme::SKIN_TAB);
    EXPECT_EQ(skinPicture(tab), picture("buttons/toggle/button-unselected-skin"));
    // The finger goes down and is not lifted, so the tab changes its look before any tap is
    // complete.
    press(middleOf(tab));
    EXPECT_EQ(skinPicture(tab), picture("buttons/toggle/button-selected-skin"));
}

TEST_F(GameTheme, OnlyWhiteIconsAreTinted) {
    // White turns into 0xE5FFF6, while red comes out as it went in.
    for (const auto& [own, shown] : {std::pair(0xFFFFFFu, 0xE5FFF6u), {0xFF0000u, 0xFF0000u}}) {
        const auto icon = make<Image>(picture("prev"));
        icon->setColor(own);
        styled("", icon);
        EXPECT_EQ(icon->color(), shown);
    }
}

TEST_F(GameTheme, TheClickDependsOnWhatWasTapped) {
    const auto sounds = make<MainSoundManager>(nullptr);
    const auto soundOf = [&](Button* button) {
        tap(button);
        return sounds->getTrack(SoundTrack::NORMAL_SFX_TRACK)->currentSound();
    };
    EXPECT_EQ(soundOf(styled("")), theme->soundClick);
    EXPECT_EQ(soundOf(styled("SFX_START_SONG")), sounds->getSound("SFX_START_SONG"));
    // No style name is given here, so the sound follows from the type of the button.
    EXPECT_EQ(soundOf(styled<SongListItemRenderer>("")), sounds->getSound("SFX_SWITCH_SONG"));
}

} // namespace
