#include "platform/ui/Label.h"

namespace platform {

void Label::initialize() {
    _renderer = TextRenderer::create();
    addChild(_renderer);
}

void Label::commit() {
    SkinnedControl::commit();
    _renderer->setText(_text);
    _renderer->setWordWrap(_wordWrap);
    _renderer->setIsEnabled(isEnabled());
    if (_formats.isGiven()) {
        _renderer->setFormats(_formats);
    }
    _renderer->setWidth(explicitWidth() - padding().horizontal());
    _renderer->setMaxWidth(availableContentSize().width);
}

Size Label::measureContent() {
    return _renderer->measureText();
}

void Label::layout() {
    SkinnedControl::layout();
    _renderer->setPosition(paddingLeft(), paddingTop());
}

} // namespace platform
