// Every styled control on a few sheets. With GALLERY_FOLDER naming a folder, the sheets are saved there.
#include "platform/core/Strings.h"
#include "platform/text/DeviceText.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/PageDots.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ToggleSwitch.h"
#include "support/ThemedStage.h"
#include "vantor/display/components/StyledImage.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace {

using namespace support;
using namespace vantor;

// Translates into the language the fixture has started, so it belongs in test bodies and not in
// static data.
std::string word(std::string_view english) {
    return LocaleManager::convertLanguage(english);
}

// Builds new items on each call, so the lists share none. Only the first row has an icon, which
// shows rows with and without one side by side.
ListCollection::Items rows() {
    return {make<ListItem>(word("Easy"), picture("volume")), make<ListItem>(word("Normal")),
            make<ListItem>(word("Hard"))};
}

// The parameter is the language: it starts the stage and ends the name of each saved sheet, as in
// `buttons-zh.png`.
class Gallery : public testing::TestWithParam<const char*> {
protected:
    // Styles and sizes the control before the stage gets it, because that is when the theme reads
    // the tokens. The caller receives a bare pointer, which stays good while the stage holds the
    // control. A NaN width or height leaves that side for the control to work out.
    template <class T>
    T* add(const Rectangle& box, const char* token = "") {
        const auto control = make<T>();
        control->styleNameList().add(token);
        control->setPosition(box.x, box.y);
        control->setSize(box.width, box.height);
        stage->addChild(control);
        return control;
    }

    template <class T = Button>
    T* addLabelled(const Rectangle& box, std::string_view label, const char* token = "") {
        T* button = add<T>(box, token);
        button->setLabel(word(label));
        return button;
    }

    void checkSheet(const std::string& name) {
        advance(0.1);
        // Time has passed by now, so a control that is still invalid keeps invalidating itself and
        // would be laid out again and again.
        for (const Control* control : findAll<Control>()) {
            EXPECT_FALSE(control->isInvalid()) << typeid(*control).name() << " never settles";
        }
        // Translated texts may need characters a font lacks; a single missing one fails the sheet.
        for (const DeviceText* text : findAll<DeviceText>()) {
            EXPECT_EQ(text->missingGlyphCount(), 0) << text->text();
        }
        // Without the variable the checks above still run and nothing is written.
        if (const char* folder = std::getenv("GALLERY_FOLDER")) {
            saveScreenshot(std::filesystem::path(folder) / fmt::format("{}-{}.png", name, GetParam()));
        }
    }

    Stage* stage = startThemedStage(GetParam());
};

TEST_P(Gallery, Buttons) {
    addLabelled({10, 10, 105, 45}, "Play")->setDefaultIcon(make<ScaledImage>(picture("prev"), 0.5));
    addLabelled({125, 10, 105, 45}, "Back", DefaultTheme::INVERT_SKIN);
    addLabelled({240, 10, 105, 45}, "Next")->setIsEnabled(false);
    addLabelled({10, 60, 105, 45}, "Save", DefaultTheme::HALF_ALPHA_SKIN);
    addLabelled({125, 60, 105, 45}, "Retry", DefaultTheme::TRANSPARENT_SKIN);
    add<Label>({240, 72, 105, NaN})->setText(word("Settings"));
    // One column for each state: 0 is off, 1 on, 2 off and disabled, 3 on and disabled. At 87
    // apart the last starts at 271 and ends at 356, just inside the stage width of 360.
    for (int state = 0; state < 4; ++state) {
        for (ToggleButton* toggle :
             std::initializer_list<ToggleButton*>{addLabelled<Check>({10.0 + state * 87, 110, 85, 40}, "On"),
                                                  addLabelled<Radio>({10.0 + state * 87, 155, 85, 40}, "Off")}) {
            toggle->setIsSelected(state % 2 == 1);
            toggle->setIsEnabled(state < 2);
        }
    }
    add<Slider>({10, 205, 160, 35})->setValue(0.3);
    add<ProgressBar>({185, 212, 160, NaN})->setValue(0.6);
    add<ToggleSwitch>({10, 250, NaN, NaN});
    add<ToggleSwitch>({185, 250, NaN, NaN})->setIsSelected(true);
    add<NumericStepper>({10, 325, 200, 66});
    add<PageDots>({220, 335, 130, 44})->setPageCount(4);
    add<TabBar>({10, 400, 340, 60})->setDataProvider({{word("Info")}, {word("Song")}, {word("Sort")}});
    add<ButtonGroup>({10, 470, 340, 120})->setDataProvider({{word("Start")}, {word("Cancel")}});
    checkSheet("buttons");
}

TEST_P(Gallery, Lists) {
    double x = 5;
    for (const char* token : {"", DefaultTheme::PRIMARY_SKIN, DefaultTheme::SEPERATED_LINE_ITEM_RENDERER}) {
        // `exchange` hands out the old x and stores the next, giving 5, 123 and 241; the last list
        // ends at 355.
        auto* list = add<List>({std::exchange(x, x + 118), 5, 114, 220});
        list->customItemRendererStyleName = token;
        // Keeps the bars visible on a still picture, where nothing is being scrolled.
        list->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
        list->setDataProvider(make<ListCollection>(rows()));
        list->setSelectedIndex(1);
    }
    x = 5;
    for (const char* token : {"", GroupedList::INSET_STYLE_NAME}) {
        add<GroupedList>({std::exchange(x, x + 178), 235, 172, 320}, token)
            ->setDataProvider(make<HierarchicalCollection>(
                std::vector<HierarchicalCollection::Group>{{word("Difficulty"), rows(), word("Done")}}));
    }
    auto* picker = add<PickerList>({5, 570, 172, 50});
    picker->setDataProvider(make<ListCollection>(rows()));
    checkSheet("lists");
    // The sheet before this shows the picker closed; the tap opens its choices, which need a sheet
    // of their own.
    tap(picker);
    checkSheet("picker");
}

TEST_P(Gallery, TextsAndContainers) {
    add<Header>({0, 0, NaN, NaN})->setTitle(word("Settings"));
    add<TextInput>({10, 60, 165, 30})->setPrompt(word("Enter Name Here"));
    auto* disabled = add<TextInput>({185, 60, 165, 30});
    disabled->setText(word("Keyword"));
    disabled->setIsEnabled(false);
    auto* area = add<TextArea>({10, 100, 340, 70});
    area->setPadding(10);
    area->setText(word("Please ensure internet connection is on.") + "\n" + word("Please try again later."));
    area->setFocus();
    // The first English sentence is 40 characters long, so a range of 7 to 50 starts after its
    // first word and crosses the line break.
    area->textEditor()->selectRange(7, 50);
    auto* text = add<ScrollText>({10, 180, 340, 90});
    text->setIsHTML(true);
    text->setText("<p><b>" + word("Credits") + "</b></p><p>" +
                  replaceAll("......", ".", word("Please try again later.") + " ") + "</p>");
    text->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);

    const auto label = [](std::string_view english) {
        const auto made = make<Label>();
        made->setText(word(english));
        return made;
    };
    auto* panel = add<Panel>({10, 280, 340, 150});
    panel->setTitle(word("Tutorial"));
    panel->content()->addChild(label("Well Done"));
    auto* toolbar = add<ScrollContainer>({10, 440, 340, NaN}, ScrollContainer::TOOLBAR_STYLE_NAME);
    toolbar->content()->addChild(label("Score"));
    toolbar->content()->addChild(label("Level"));
    Button* origin = addLabelled({140, 580, 80, 40}, "Done");
    // The button ends at 620 on a stage 640 high, which leaves little room below, so the callouts
    // take the other three sides.
    for (const auto side : {RelativePosition::Left, RelativePosition::Top, RelativePosition::Right}) {
        Callout::show(label("Yes"), origin, side, false);
    }
    checkSheet("containers");
}

TEST_P(Gallery, Alert) {
    Alert::show(word("Please ensure internet connection is on."), word("Unable To Connect"),
                {{word("Back")}, {word("Retry")}}, make<ScaledImage>(picture("icons/gift")));
    checkSheet("alert");
}

// Runs every sheet once in each language and names the runs after it, such as `Buttons/en`.
INSTANTIATE_TEST_SUITE_P(Languages, Gallery, testing::Values("en", "zh"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
