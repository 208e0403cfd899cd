/*
 * Holds what a list row is drawn from and answers the renderer's questions about it. Lock state,
 * accessory and accessory value are kept as functions that run when they are asked for, while the
 * other settings are plain stored values. Setters that return the row can be chained.
 */
#include "vantor/data/lists/SimpleListItemData.h"

namespace vantor {

SimpleListItemData::SimpleListItemData(Texture* texture, const UiText& label, AccessoryFactory accessoryFactory)
    : ResponseData(texture, label), _accessoryFactory(std::move(accessoryFactory)) {
    // The lambda makes the virtual call later, when an accessory is wanted, and so reaches a
    // subclass's override; a call made during construction would run this class's version. It
    // captures `this`, so it must not be run after the row is gone.
    if (!_accessoryFactory) {
        _accessoryFactory = [this](IListItemData* row) { return defaultAccessoryFactory(row); };
    }
}

bool SimpleListItemData::isUnlocked() const {
    // A row without a test counts as unlocked.
    return !_validateIsUnlockedFunc || _validateIsUnlockedFunc(this);
}

SimpleListItemData* SimpleListItemData::setValidateIsUnlockedFunc(UnlockTest function) {
    _validateIsUnlockedFunc = std::move(function);
    return this;
}

SimpleListItemData* SimpleListItemData::setDefaultSkin(DisplayObject* skin) {
    _defaultSkin = skin;
    return this;
}

SimpleListItemData* SimpleListItemData::setDisableProperties(DisplayObject* icon, const UiText& text) {
    _disabledIcon = icon;
    // The text is replaced along with the icon, even when the caller passes only an icon.
    _disabledText = text.shown();
    return this;
}

SimpleListItemData* SimpleListItemData::setCustomPropertiesFunc(RendererFunc function) {
    _irCustomPropertiesFunc = std::move(function);
    return this;
}

Ref<DisplayObject> SimpleListItemData::defaultAccessoryFactory(IListItemData*) {
    return nullptr;
}

Value SimpleListItemData::accessoryPropertyValue() {
    return _accessoryPropertyValue ? _accessoryPropertyValue(this) : Value();
}

void SimpleListItemData::setAccessoryPropertyValue(Value value) {
    // A fixed value is wrapped in a function so that reading has one path.
    // `setAccessoryPropertyFunc` writes the same field, so the later call wins.
    _accessoryPropertyValue = [value = std::move(value)](IListItemData*) { return value; };
}

SimpleListItemData* SimpleListItemData::setAccessoryProperty(std::string name, Value value) {
    setAccessoryPropertyName(std::move(name));
    setAccessoryPropertyValue(std::move(value));
    return this;
}

SimpleListItemData* SimpleListItemData::setAccessoryPropertyFunc(std::string name, ValueFunc function) {
    setAccessoryPropertyName(std::move(name));
    _accessoryPropertyValue = std::move(function);
    return this;
}

SimpleListItemData* SimpleListItemData::setStorage(Value value) {
    _storage = std::move(value);
    return this;
}

SimpleListItemData* SimpleListItemData::setItemRendererSize(double width, double height) {
    _irWidth = width;
    _irHeight = height;
    return this;
}

} // namespace vantor
