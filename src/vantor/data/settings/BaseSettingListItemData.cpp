/*
 * Connects a row of a settings list to a record. Text typed into the default input becomes the
 * row's pending value, and `saveSetting` hands it to the record, whose write also applies it. A
 * caller's own accessory factory replaces the default input or button. Without a record the row's
 * value is null and there is nothing to save.
 */
#include "vantor/data/settings/BaseSettingListItemData.h"

#include "platform/ui/NamedProperties.h"
#include "platform/ui/TextInput.h"
#include "vantor/data/records/SettingRecord.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"

#include <set>

namespace vantor {

BaseSettingListItemData::BaseSettingListItemData(SettingRecord* record, Texture* texture, const UiText& label,
                                                 std::string accessoryPropertyName, AccessoryFactory accessoryFactory)
    : SimpleListItemData(texture, label, std::move(accessoryFactory)), _record(record) {
    // Labels are compared by their source text. Nothing is taken out of this set, so a screen that
    // opens twice has to reuse its rows; constructing them again would throw.
    static std::set<std::string> ID_LIST;
    if (!ID_LIST.insert(label.source()).second) {
        throw Error("Duplicated LSO ID.");
    }
    SimpleListItemData::setAccessoryPropertyName(std::move(accessoryPropertyName));
}

Ref<BaseSettingListItemData>
BaseSettingListItemData::createTextInputSettingListItemData(SettingRecord* record, Texture* texture,
                                                            const UiText& label, std::string accessoryPropertyName,
                                                            const AccessoryFactory& factory) {
    return make<BaseSettingListItemData>(record, texture, label, std::move(accessoryPropertyName),
                                         factory ? factory : defaultTextInputAccessoryFactory);
}

Ref<BaseSettingListItemData> BaseSettingListItemData::createButtonSettingListItemData(SettingRecord* record,
                                                                                      Texture* texture,
                                                                                      const UiText& label,
                                                                                      std::string accessoryPropertyName,
                                                                                      const AccessoryFactory& factory) {
    return make<BaseSettingListItemData>(record, texture, label, std::move(accessoryPropertyName),
                                         factory ? factory : defaultButtonAccessoryFactory);
}

Value BaseSettingListItemData::defaultValue() const {
    return _record ? _record->defaultValue() : Value();
}

Value BaseSettingListItemData::value() const {
    return _record ? _record->value() : Value();
}

void BaseSettingListItemData::applySetting() {
    if (_record) {
        _record->applySetting();
    }
}

void BaseSettingListItemData::saveSetting() {
    // This is false without a record, so `_record` needs no check of its own. A pending value
    // equal to the stored one is neither written nor applied again.
    if (hasUnSaveSetting()) {
        _record->setValue(_tempValue);
        // Cleared only after the record has taken the value: if that throws, the entry stays
        // pending.
        _tempValue = {};
    }
}

Ref<DisplayObject> BaseSettingListItemData::defaultTextInputAccessoryFactory(IListItemData* item) {
    auto* row = as<ISettingListItemData>(item);
    const auto input = make<TextInput>();
    // Runs each time the input is added to the stage, so an entry that was not saved is dropped
    // and the stored value is shown again. The input is captured as a plain pointer because a
    // `Ref` inside its own listener would keep it alive.
    input->addEventListener(Event::ADDED_TO_STAGE, row, [row, input = input.get()] {
        setNamedProperty(input, row->accessoryPropertyName(), row->value());
        // Set after the input is filled, so that the row counts as unchanged even if filling it
        // raised a change event. A stored number 5 is then compared with 5 and not with the text
        // "5".
        row->setTempValue(row->value());
    });
    input->addEventListener(Event::CHANGE, row, [row, input = input.get()] { row->setTempValue(input->text()); });
    return input;
}

Ref<DisplayObject> BaseSettingListItemData::defaultButtonAccessoryFactory(IListItemData*) {
    const auto button = make<Button>();
    button->styleNameList().add(SimpleListItemRenderer::LIST_ITEM_RENDERER_BUTTON);
    return button;
}

} // namespace vantor
