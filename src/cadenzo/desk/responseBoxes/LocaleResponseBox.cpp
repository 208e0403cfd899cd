/*
 * Lets the player choose a language and remembers the code of the choice. Each button is entered
 * in a map under its own address, and a press looks its code up there, stores it and closes the
 * dialog. Nothing here switches the running language; hasChanged() merely compares the choice with
 * it.
 */
#include "cadenzo/desk/responseBoxes/LocaleResponseBox.h"

#include "vantor/display/GUIUtil.h"
#include "vantor/display/locale/LocaleManager.h"

namespace cadenzo {

namespace {

constexpr std::pair<const char*, const char*> LANGUAGES[] = {
    {"English", LocaleManager::LANG_ENGLISH},
    {"中(簡)", LocaleManager::LANG_SIMPLIFIED_CHINESE},
    {"中(繁)", LocaleManager::LANG_TRADITIONAL_CHINESE},
};
constexpr int NUM_LANGUAGES = std::size(LANGUAGES);
constexpr double WIDTH = 250;
constexpr double ROW_HEIGHT = 50;
constexpr double GAP = 10;
// Three rows and the two gaps between them: 50 * 3 + 10 * 2 = 170. A new language makes the dialog
// taller by itself.
constexpr double HEIGHT = ROW_HEIGHT * NUM_LANGUAGES + GAP * (NUM_LANGUAGES - 1);

} // namespace

LocaleResponseBox::LocaleResponseBox(DefaultTemplate* prototype, GUIDesigner* designer)
    : BaseResponseBox(prototype, designer ? designer : GUIDesigner::createCenterGUI(WIDTH, HEIGHT).get()),
      _language(LocaleManager::CurrentMangaer()->language()) {
    disposeOnRemoved = false;
}

bool LocaleResponseBox::hasChanged() const {
    return _language != LocaleManager::CurrentMangaer()->language();
}

void LocaleResponseBox::templateInitializeHandler() {
    designer()->splitVertical("language", NUM_LANGUAGES, NaN, GAP, {Highlight::CONTENT});
    for (size_t row = 0; const auto& [name, code] : LANGUAGES) {
        const auto button =
            GUIUtil::createGUIButton(nullptr, name, ResponseData::LEFT_RESPONSE_STYLE,
                                     [this](Event& event) { changeLocaleHandler(as<Button>(event.currentTarget)); });
        // All three names in one face: the bitmap font has no Chinese.
        button->setLabelFactory([] { return GUIUtil::createGUIRendererWithFormat(false); });
        addChildWithResize(button, {GUIDesigner::partName("language", row++)});
        // The code is found by button and not by label, so the displayed names can change freely.
        _localeDict[button] = code;
    }
}

void LocaleResponseBox::changeLocaleHandler(const Button* button) {
    const auto found = _localeDict.find(button);
    if (found != _localeDict.end()) {
        _language = found->second;
    } else {
        // An unknown or null button leaves an empty code, and the dialog still closes, so the
        // owner can meet an empty language().
        _language.clear();
        trace("[ALERT] Cannot convert language: {}", button ? button->label() : "Unknown Language");
    }
    close();
}

} // namespace cadenzo
