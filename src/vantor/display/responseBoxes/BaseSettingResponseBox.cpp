/*
 * Shows settings in a list and decides what becomes of edited values when the user leaves. Saving
 * writes them through `SettingManager` and closes, while leaving first checks for unsaved values
 * and asks only if there are some. Both answers to that question lead into the same two closing
 * methods that the responses use.
 */
#include "vantor/display/responseBoxes/BaseSettingResponseBox.h"

#include "vantor/data/settings/SettingManager.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

BaseSettingResponseBox::BaseSettingResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                                               ListCollection* dataProvider, bool autoFitContent, double contentWidth,
                                               double contentHeight, const UiText& leftResponseLabel,
                                               const UiText& rightResponseLabel)
    : ContentBox(prototype, designer, title, make<List>(), autoFitContent, contentWidth, contentHeight) {
    list()->setDataProvider(dataProvider);
    // The rows only carry controls, so none of them is to be selected.
    list()->setIsSelectable(false);
    getTemplate()->setResponseArea({leftResponse(leftResponseLabel.orElse(GUIUtil::_LOCALE_LABEL_DONT_SAVE())),
                                    rightResponse(rightResponseLabel.orElse(GUIUtil::_LOCALE_LABEL_SAVE()))});
}

void BaseSettingResponseBox::initialize() {
    // Handed over here and not in the constructor, so that a factory assigned in between is the
    // one used.
    list()->setItemRendererFactory(itemRendererFactory);
    ContentBox::initialize();
}

Ref<ItemRenderer> BaseSettingResponseBox::defaultItemRendererFactory() {
    auto renderer = make<SettingListItemRenderer>();
    // The control gets a fixed width of 100 and keeps its own height.
    renderer->setAccessarySize(100, NaN);
    renderer->setAccessoryOffsetX(-10);
    renderer->setPadding(2);
    GUIUtil::setStyles(renderer,
                       {DefaultTheme::IS_SCALED, DefaultTheme::TRANSPARENT_SKIN, DefaultTheme::HALF_ALPHA_SKIN});
    return renderer;
}

void BaseSettingResponseBox::leftButtonTriggerHandler() {
    if (!SettingManager::hasUnsaveSettings(list()->dataProvider())) {
        closeWithoutSave();
        return;
    }
    // The box stays open behind the alert until an answer closes it.
    GUIUtil::createAlert(_LOCALE_ALERT_MESSAGE_ON_UNSAVE_EXIT(), GUIUtil::_LOCALE_ALERT_TITLE_WARNING(),
                         {{GUIUtil::_LOCALE_LABEL_SAVE(), tied(this, [this] { closeWithSave(); })},
                          {GUIUtil::_LOCALE_LABEL_NO(), tied(this, [this] { closeWithoutSave(); })}});
}

void BaseSettingResponseBox::closeWithSave() {
    // Saved before closing, so `onCloseFunc` already finds the new values stored. The confirmation
    // opens after that.
    SettingManager::saveSettings(list()->dataProvider());
    close();
    GUIUtil::createAlertWithBack(_LOCALE_ALERT_MESSAGE_ON_SAVE_SETTINGS(), GUIUtil::_LOCALE_TITLE_COMPLETED());
}

} // namespace vantor
