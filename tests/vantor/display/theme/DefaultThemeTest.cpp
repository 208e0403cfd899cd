/*
 * Puts controls on a themed stage and reads back the skins, sizes, fonts and sounds the theme gave
 * them. The usual path is to make a control, add its style tokens and own settings, and only then
 * put it on the stage, where the theme styles it; later changes of state show after a frame.
 * Textures are compared by pointer with what `picture` returns, and settings that cannot be
 * applied are looked for in the traces.
 */
#include "vantor/display/theme/DefaultTheme.h"

#include "platform/core/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumericStepper.h"
#include "support/ThemedStage.h"
#include "vantor/display/components/StyledImage.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/sound/SoundManager.h"

namespace {

using namespace support;
using namespace vantor;

template <class T>
Ref<T> withTokens(std::initializer_list<const char*> tokens) {
    Ref<T> control = make<T>();
    for (const char* token : tokens) {
        control->styleNameList().add(token);
    }
    return control;
}

Texture* skinOf(const SkinnedControl* control) {
    const auto* skin = as<Scale9Image>(control->currentSkin());
    return skin ? skin->texture() : nullptr;
}

double fontSizeOf(const TextRenderer* text) {
    return toTextFormat(text->formats().normal).size;
}

class ThemeLooks : public testing::Test {
protected:
    // Must stay above `theme`: members are initialised in the order of declaration, and the theme
    // is read after the stage has been started.
    Stage* stage = startThemedStage();
    DefaultTheme* theme = DefaultTheme::CurrentTheme();
};

TEST_F(ThemeLooks, SizesFollowTheScaleAndSpareWhatTheCreatorSet) {
    DefaultTheme::SCALE = 0.5;
    const auto button = make<Button>();
    // Set before the theme runs, this left padding survives as the 30 in the last place, while the
    // other three sides come from the theme.
    button->setPaddingLeft(30);
    onStage(button);
    EXPECT_EQ(button->padding(), (Insets{4, 8, 4, 30}));
    EXPECT_EQ(button->height(), 33);
    EXPECT_EQ(button->minTouchSize, (Size{10, 10}));

    const auto row = onStage(withTokens<DefaultListItemRenderer>({DefaultTheme::SEPERATED_LINE_ITEM_RENDERER}));
    EXPECT_EQ(row->padding(), Insets::symmetric(10, 20));
    EXPECT_EQ(row->gap(), 5);
    EXPECT_EQ(row->accessoryGap(), Infinity);
}

TEST_F(ThemeLooks, AButtonWearsTheSkinOfItsStateUnlessInverted) {
    Texture* up = picture("buttons/button/button-up-skin");
    Texture* down = picture("buttons/button/button-down-skin");
    for (const bool isInverted : {false, true}) {
        const auto button = withTokens<Button>({isInverted ? DefaultTheme::INVERT_SKIN : ""});
        button->setLabel("Play");
        onStage(button);
        // Inverting swaps the up and down textures; the disabled one is the same for both and
        // comes without the label.
        EXPECT_EQ(skinOf(button), isInverted ? down : up);
        press(middleOf(button));
        EXPECT_EQ(skinOf(button), isInverted ? up : down);
        release();

        button->setIsEnabled(false);
        advanceFrames();
        EXPECT_EQ(skinOf(button), picture("buttons/button-disabled-skin"));
        EXPECT_FALSE(showsText("Play"));
    }
}

TEST_F(ThemeLooks, ACheckOrARadioShowsWhetherItIsOnAndWhetherItCanBeChanged) {
    for (const std::string kind : {"check", "radio"}) {
        const Ref<ToggleButton> toggle = kind == "check" ? Ref<ToggleButton>(make<Check>()) : make<Radio>();
        onStage(toggle);
        for (const bool isEnabled : {true, false}) {
            // The final false checks the way back from a selected icon. Selected and disabled
            // together give a name such as `check/check-selected-disabled-icon`.
            for (const bool isSelected : {false, true, false}) {
                toggle->setIsEnabled(isEnabled);
                toggle->setIsSelected(isSelected);
                advanceFrames();
                const std::string name =
                    kind + "/" + kind + (isSelected ? "-selected" : "") + (isEnabled ? "" : "-disabled") + "-icon";
                const auto* icon = as<Image>(toggle->currentIcon());
                EXPECT_EQ(icon ? icon->texture() : nullptr, picture(name)) << name;
            }
        }
    }
}

TEST_F(ThemeLooks, TheLaterTokenWinsAndAnUnknownPropertyIsOnlyTraced) {
    // Registering `faint` again replaces 0.9 with 0.25. Between two tokens on one control the last
    // one added wins, so the two lists below give 0.25 and 0.5. The unknown names are skipped with
    // a warning, and `gap` is still applied after them.
    theme->addDisplayObjectSkinAlpha("faint", 0.9);
    theme->addDisplayObjectSkinAlpha("faint", 0.25);
    theme->addDisplayObjectProperty("faint", "noSuchSkinThing", 1);
    theme->addDisplayObjectStyle("faint", "noSuchThing", 1);
    theme->addDisplayObjectStyle("faint", "gap", 3);
    const auto faint = onStage(withTokens<Button>({DefaultTheme::HALF_ALPHA_SKIN, "faint"}));
    const auto half = onStage(withTokens<Button>({"faint", DefaultTheme::HALF_ALPHA_SKIN}));
    EXPECT_EQ(faint->currentSkin()->alpha(), 0.25);
    EXPECT_EQ(half->currentSkin()->alpha(), 0.5);
    EXPECT_EQ(faint->gap(), 3);
    EXPECT_TRUE(traced("[WARNING] DisplayObject not apply theme style property: faint noSuchThing"));
    EXPECT_TRUE(traced("[WARNING] DisplayObject not apply theme style property: faint noSuchSkinThing"));
}

TEST_F(ThemeLooks, ATransparentButtonKeepsItsOwnSkinAndATransparentRowDoesNot) {
    const auto own = make<Quad>(5, 5);
    const auto button = withTokens<Button>({DefaultTheme::TRANSPARENT_SKIN});
    const auto row = withTokens<DefaultListItemRenderer>({DefaultTheme::TRANSPARENT_SKIN});
    button->setDefaultSkin(own);
    row->setDefaultSkin(make<Quad>(5, 5));
    // The theme leaves a skin that a button brings along, but replaces that of a row with one of
    // alpha 0.
    EXPECT_EQ(onStage(button)->currentSkin(), own);
    EXPECT_EQ(onStage(row)->currentSkin()->alpha(), 0);
}

TEST_F(ThemeLooks, ButtonsShiftUnderTheFingerAndClickUnlessMuted) {
    const auto sounds = make<SoundManager>();
    const auto muted = onStage(withTokens<Button>({DefaultTheme::MUTE_SOUND_CLICK}));
    const auto loud = onStage(make<Button>());
    // Keeps the two buttons apart, so that each touch reaches the one it is meant for.
    loud->setY(200);
    // This tap comes before the click sound is assigned and must pass without one.
    tap(loud);
    theme->soundClick = Sound::fromAsset("sounds/click.mp3");

    press(middleOf(muted));
    moveTo(middleOf(muted) + Point{3, 3});
    // A pivot of -1 draws the button one unit to the right and down without touching its position;
    // the release sets it back.
    EXPECT_EQ((Point{muted->pivotX(), muted->pivotY()}), (Point{-1, -1}));
    release();
    EXPECT_EQ(muted->pivotX(), 0);
    EXPECT_FALSE(sounds->getTrack(SoundTrack::NORMAL_SFX_TRACK)->currentSound());
    tap(loud);
    EXPECT_EQ(sounds->getTrack(SoundTrack::NORMAL_SFX_TRACK)->currentSound(), theme->soundClick);
}

TEST_F(ThemeLooks, OnlyImagesThatAskForItTakeTheIconScale) {
    // With no scale given the theme's 0.75 applies; an explicit 2 is left alone.
    EXPECT_EQ(onStage(make<ScaledImage>(picture("prev")))->scaleX(), 0.75);
    const auto fixed = onStage(make<ScaledImage>(picture("prev"), 2));
    EXPECT_EQ(fixed->scaleX(), 2);
    EXPECT_EQ(fixed->alpha(), 0.999);
}

TEST_F(ThemeLooks, ATextStyleReachesLabelsRowsAndTheInputsOfAStepper) {
    const auto label = onStage(withTokens<Label>({FontsManager::TITLE_TEXT_FORMAT}));
    EXPECT_TRUE(as<BitmapFontTextRenderer>(label->textRenderer()));
    EXPECT_EQ(fontSizeOf(label->textRenderer()), 20);

    const auto row = withTokens<DefaultListItemRenderer>({FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT});
    row->accessoryLabelFunction = [](Object*) { return "12"; };
    row->setData(make<ListItem>("Name"));
    EXPECT_EQ(fontSizeOf(as<TextRenderer>(onStage(row)->accessory())), 11);

    // The padding centres text of size 20: (66 - 20) / 2 = 23. At a height of 10 the same sum
    // gives -5 and is held at 0.
    for (const auto& [height, padding] : {std::pair(66, 23), {10, 0}}) {
        const auto stepper = withTokens<NumericStepper>({FontsManager::TITLE_TEXT_FORMAT});
        stepper->setHeight(height);
        EXPECT_EQ(onStage(stepper)->textInput()->paddingTop(), padding);
    }
}

TEST_F(ThemeLooks, OnlyALinearLayoutTakesRowsOfDifferentSizes) {
    const auto listWith = [](Layout* layout) {
        const auto list = withTokens<List>({DefaultTheme::LIST_LAYOUT_VARIABLE_ITEM_DIMENSION});
        list->setItemLayout(layout);
        return onStage(list);
    };
    EXPECT_TRUE(listWith(make<VerticalLayout>())->itemLayout()->measuresEachItem());
    // Has to be asked before the tiled list is made, since that one is what leaves the trace.
    EXPECT_FALSE(traced("not apply"));
    EXPECT_FALSE(listWith(make<TiledRowsLayout>())->itemLayout()->measuresEachItem());
    EXPECT_TRUE(traced("not apply"));
}

TEST_F(ThemeLooks, AnAlertStaysOnTheStageHoweverMuchItHolds) {
    // Each of the 300 dots becomes two words, 3300 characters in all that cannot fit, so the
    // message must scroll while the buttons stay visible.
    const auto alert = Alert::show(replaceAll(std::string(300, '.'), ".", "many words "), "WWWWWWWWWWWWWWWWWWWW TITLE",
                                   {{"One"}, {"Two"}, {"Three"}});
    advanceFrames();
    const Rectangle screen{0, 0, 360, 640};
    for (const DisplayObject* part :
         std::initializer_list<DisplayObject*>{alert, findLabel("One"), findLabel("Three")}) {
        // The union equals the screen only if the part lies wholly inside it.
        EXPECT_EQ(part->getBounds(stage).united(screen), screen);
    }
    EXPECT_LE(alert->messageTextRenderer()->width(), 320);
    EXPECT_GT(alert->maxVerticalScrollPosition(), 0);
}

TEST(ThemeInChinese, DrawsDeviceText) {
    // Started without the fixture, which gives its stage no language.
    startThemedStage("zh");
    const auto label = onStage(withTokens<Label>({FontsManager::TITLE_TEXT_FORMAT}));
    EXPECT_TRUE(as<DeviceTextRenderer>(label->textRenderer()));
    EXPECT_TRUE(std::holds_alternative<ElementFormat>(label->textRenderer()->formats().normal));
}

} // namespace
