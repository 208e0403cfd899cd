/*
 * Keeps the values of a dialog's answer; the label is the text that `shown()` gave at construction
 * and is not asked for again.
 */
#include "vantor/data/lists/ResponseData.h"

#include "platform/display/Texture.h"

namespace vantor {

ResponseData::ResponseData(Texture* texture, const UiText& label, StyleTokens style, TriggerFunc triggeredFunc)
    : _label(label.shown()), _texture(texture), _style(std::move(style)), _triggeredFunc(std::move(triggeredFunc)) {}

ResponseData* ResponseData::setIcon(Value value) {
    _icon = std::move(value);
    return this;
}

} // namespace vantor
