/*
 * Builds the settings dialog and keeps it as the only one of the run. The constructor fills the
 * list, registers the dialog in the file's instance and, on the first launch, opens the language
 * dialog by itself. A language chosen there comes back through onLanguageChosen, which either
 * hands it to the language row or applies it at once.
 */
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"

#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/desk/responseBoxes/LocaleResponseBox.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "platform/audio/Sound.h"
#include "vantor/data/settings/GamePadSettingListItemData.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/data/settings/SliderSettingListItemData.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"

namespace cadenzo {

namespace {

constexpr double ROW_HEIGHT = 50;
constexpr Size CONTROL_SIZE{100, 35};

// A strong reference, so the dialog outlives its removal from the stage.
Ref<OptionResponseBox> instance;

void explainBlindMode() {
    // Explains the mode only when it is on, so switching it off shows nothing.
    if (OptionResponseBox::BLIND_MODE_RECORD().value().toBool()) {
        GUIUtil::createAlert(
            "Compared to 10 colors in basic mode, colorblind mode only have 4 colors during gameplay.\n"
            "This mode will be activated in your next game.\n\n"
            "If you have suggestions on this mode, please report to us.",
            "Colorblind Mode", {{"OK"}});
    }
}

} // namespace

OptionResponseBox* OptionResponseBox::CurrentBox() {
    // The constructor stores the new dialog in instance, and that reference keeps it alive after
    // the temporary one made here is gone.
    return instance ? instance : make<OptionResponseBox>();
}

SettingRecord& OptionResponseBox::BLIND_MODE_RECORD() {
    static SettingRecord record("blindmode", "blindmode", false, explainBlindMode);
    return record;
}

Sound* OptionResponseBox::SOUND_FEEDBACK() {
    static const Ref<Sound> sound = Sound::fromAsset(MainSoundManager::TEST_SOUND_ASSET);
    return sound;
}

OptionResponseBox::OptionResponseBox(DefaultTemplate* prototype, GUIDesigner* designer)
    : BaseSettingResponseBox(prototype, designer, GUIUtil::_LOCALE_TITLE_SETTING(), make<ListCollection>()),
      _localeBox(make<LocaleResponseBox>()) {
    // A second dialog fails here already: its rows repeat the labels of the first.
    addRows();
    if (instance) {
        throw Error("Duplicate Option Box.");
    }
    instance = this;
    // Closing must not dispose of the dialog, because CurrentBox hands out the same object for the
    // next showing.
    disposeOnRemoved = false;
    list()->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    list()->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // Only the web build can scroll down, and it is also the one with a fourth row.
    list()->setVerticalScrollPolicy(isWeb ? ScrollPolicy::Auto : ScrollPolicy::Off);

    // Set before the language dialog can be shown below, so that the first choice is not lost.
    _localeBox->onCloseFunc = [this] { onLanguageChosen(); };
    BaseRecord firstLaunch("OptionBox", "firstLaunch", true);
    // Reads true until false is stored here, so later launches skip the question.
    if (firstLaunch.value().toBool()) {
        _localeBox->show();
        firstLaunch.setValue(false);
    }
}

Ref<ItemRenderer> OptionResponseBox::defaultItemRendererFactory() {
    auto renderer = BaseSettingResponseBox::defaultItemRendererFactory();
    renderer->setHeight(ROW_HEIGHT);
    as<SimpleListItemRenderer>(renderer)->setAccessarySize(CONTROL_SIZE.width, CONTROL_SIZE.height);
    return renderer;
}

void OptionResponseBox::addRows() {
    SettingManager* settings = SettingManager::CurrentManager()->setting(SOUND_FEEDBACK());
    _localeItemData = BaseSettingListItemData::createButtonSettingListItemData(
        LocaleManager::CurrentMangaer()->record(), atlasPicture("lang"), GUIUtil::_LOCALE_TITLE_LANGUAGE(), {},
        [this](IListItemData*) {
            return GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_CHANGE(), {},
                                            [this] { _localeBox->show(); });
        });

    ListCollection* rows = list()->dataProvider();
    rows->addItem(settings->createBGMVolumeSlider(atlasPicture("volume")));
    rows->addItem(settings->createSfxVolumeSlider(atlasPicture("volume")));
    rows->addItem(_localeItemData);
    // Rows are added once, from the constructor, so isWeb has to be set before the dialog is first
    // made.
    if (isWeb) {
        rows->addItem(make<GamePadSettingListItemData>(atlasPicture("game pad")));
    }
}

void OptionResponseBox::onLanguageChosen() {
    // With the settings open, the choice is only a temporary value of the language row and does
    // not touch the language manager here.
    if (hasShown()) {
        _localeItemData->setTempValue(_localeBox->language());
    } else if (_localeBox->hasChanged()) {
        // On the first start the language dialog stands alone, with no Save to wait for.
        LocaleManager::CurrentMangaer()->setLanguage(_localeBox->language());
    }
}

} // namespace cadenzo
