/*
 * Fills the about screen with buttons that open long texts, and uses the Next button for reporting
 * a fault. The three text boxes are made once in initialize and kept in fields, from which the
 * handlers show them. A report can start from the Next button or from inside the troubleshooting
 * box, and both ways end in reportHandler.
 */
#include "cadenzo/desk/screens/AboutScreen.h"

#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Pictures.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/ui/ScrollText.h"
#include "vantor/display/social/SocialParts.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/util/DeviceUtils.h"

namespace cadenzo {
namespace {

constexpr double BUTTON_GAP = 5;

/// A dialog that scrolls through one of the bundled texts, and is kept when it closes.
Ref<SimpleBox> createTextBox(const UiText& title, std::string_view file, double fontSize, Responses moreButtons = {}) {
    const auto text = make<ScrollText>();
    text->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    text->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
    text->setTextFormat({.font = FontsManager::CurrentManager()->defaultFontName(),
                         .size = fontSize,
                         .color = 0xFFFFFF,
                         .leading = -1});
    text->setIsHTML(true);
    // The text is read here, when the box is made, so showing the box later reads no file.
    text->setText(readFile(assetPath(file)));
    const auto box = make<SimpleBox>(nullptr, nullptr, title, text, false, UiText(), std::move(moreButtons));
    // The screen's fields hold the box and show it again, so it has to outlive its removal from
    // the stage.
    box->disposeOnRemoved = false;
    return box;
}

Ref<Button> createContentButton(const char* picture, const UiText& label, const TriggerFunc& action) {
    return GUIUtil::createGUIButton(createIcon(picture, NaN), label,
                                    {DefaultTheme::HALF_ALPHA_SKIN, DefaultTheme::INVERT_SKIN}, action);
}

} // namespace

AboutScreen::AboutScreen(std::string name, const UiText& title, DefaultTemplate* prototype, GUIDesigner* designer,
                         bool isWeb, ITransitionListener* listener)
    : InBetweenScreen(
          std::move(name), title,
          GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_BACK(), ResponseData::LEFT_RESPONSE_STYLE),
          GUIUtil::createGUIButton(createIcon("bug", NaN), GUIUtil::_LOCALE_LABEL_REPORT(),
                                   ResponseData::RIGHT_RESPONSE_STYLE),
          prototype, designer, listener),
      _isWeb(isWeb) {
    btnNext()->addEventListener(Event::TRIGGERED, this, &AboutScreen::reportHandler);
}

void AboutScreen::initialize() {
    InBetweenScreen::initialize();
    const double fontSize = FontsManager::CurrentManager()->fontSize();
    const auto report = make<ResponseData>(atlasPicture("bug"), GUIUtil::_LOCALE_LABEL_REPORT(),
                                           ResponseData::RIGHT_RESPONSE_STYLE, tied(this, [this] { reportHandler(); }));
    _creditsBox = createTextBox(GUIUtil::_LOCALE_TITLE_CREDITS(), "texts/credits.html", fontSize);
    _licenceBox = createTextBox(GUIUtil::_LOCALE_TITLE_EULA(), "texts/licence.html", fontSize);
    _troubleshootingBox =
        createTextBox(GUIUtil::_LOCALE_TITLE_TROUBLESHOOTING(), "texts/troubleshooting.html", fontSize - 2, {report});
}

void AboutScreen::draw() {
    InBetweenScreen::draw();
    // The boxes are not added as children here, so they are validated by hand along with the
    // screen.
    for (SimpleBox* box : {_creditsBox, _licenceBox, _troubleshootingBox}) {
        box->validate();
    }
}

std::vector<Ref<Button>> AboutScreen::createContentButtons() {
    const auto credits =
        createContentButton("character", GUIUtil::_LOCALE_TITLE_CREDITS(), [this] { openCreditsHandler(); });
    // A web build gets two buttons and the others three, and templateInitializeHandler divides the
    // content area by that number. The lambdas read the box fields when tapped, so the buttons may
    // be made before the boxes are.
    if (_isWeb) {
        return {createContentButton("quest", GUIUtil::_LOCALE_TITLE_HOMEPAGE(), followUsHandler), credits};
    }
    return {createContentButton("quest", GUIUtil::_LOCALE_TITLE_EULA(), [this] { openEULAHandler(); }),
            createContentButton("target", GUIUtil::_LOCALE_TITLE_TROUBLESHOOTING(),
                                [this] { openTroubleShootingHandler(); }),
            credits};
}

void AboutScreen::templateInitializeHandler() {
    const auto buttons = createContentButtons();
    // Landscape puts the buttons side by side with the icon over the label; portrait stacks them
    // with the icon on the left. Both splits name their parts after CONTENT and a number, which is
    // how the loop finds the place for button i.
    if (DeviceUtils::isLandScape) {
        designer()->splitHorizontal("CONTENT", buttons.size(), NaN, BUTTON_GAP, {"CONTENT"});
    } else {
        designer()->splitVertical("CONTENT", static_cast<int>(buttons.size()), NaN, BUTTON_GAP, {"CONTENT"});
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIconPosition(DeviceUtils::isLandScape ? RelativePosition::Top : RelativePosition::Left);
        addChildWithResize(buttons[i], {GUIDesigner::partName("CONTENT", i)});
    }
}

void AboutScreen::reportHandler() {
    // The box is null until initialize has run. It is closed first so that the feedback dialog
    // does not open on top of it.
    if (_troubleshootingBox) {
        _troubleshootingBox->close();
    }
    showFeedback();
}

void AboutScreen::followUsHandler() {
    openPageOrAlert(Constants::SITE_LINK());
}

} // namespace cadenzo
