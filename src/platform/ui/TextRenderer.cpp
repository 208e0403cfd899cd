/*
 * Shows a text through either a bitmap or a device-text view, chosen anew at each commit. The
 * commit also hands the view its text, overflow and box width and stores the resulting text size,
 * on which measuring and layout then rely.
 */
#include "platform/ui/TextRenderer.h"

#include "platform/text/BitmapText.h"
#include "platform/text/DeviceText.h"

namespace platform {

const LabelFormat& LabelFormats::current(bool isEnabled) const {
    return isEnabled || std::holds_alternative<std::monostate>(disabled) ? normal : disabled;
}

TextFormat toTextFormat(const LabelFormat& format, const std::string& align) {
    if (const auto* bitmap = std::get_if<BitmapFontTextFormat>(&format)) {
        // The format's own size comes first, then its font's, then 12. The alignment is the bitmap
        // format's too, not the `align` argument.
        const ElementFormat element{.fontDescription = TextRenderer::fallbackFont,
                                    .fontSize = orElse(bitmap->size, bitmap->font ? bitmap->font->size() : 12),
                                    .color = bitmap->color};
        return element.toTextFormat(bitmap->align);
    }
    const auto* element = std::get_if<ElementFormat>(&format);
    return (element ? *element : ElementFormat{}).toTextFormat(align);
}

Ref<TextRenderer> TextRenderer::create(const TextRendererFactory& factory) {
    if (const TextRendererFactory& chosen = factory ? factory : defaultFactory) {
        return chosen();
    }
    return make<DeviceTextRenderer>();
}

void TextRenderer::onCreated() {
    Control::onCreated();
    _touchArea = TouchArea::Whole;
}

Size TextRenderer::measureText() {
    validate();
    return _textSize;
}

template <class View>
View* TextRenderer::useView() {
    // The view is replaced only when there is none or it is of the other kind.
    if (!as<View>(_view)) {
        removeChildren();
        _view = make<View>();
        addChild(_view);
    }
    return as<View>(_view);
}

void TextRenderer::commit() {
    const LabelFormat& format = _formats.current(isEnabled());
    const auto* bitmap = std::get_if<BitmapFontTextFormat>(&format);
    // One character that the font lacks sends the whole text to device text, not just that
    // character.
    if (prefersBitmapFont() && bitmap && bitmap->font && bitmap->font->canShow(_text)) {
        useView<BitmapText>()->setFormat(*bitmap);
    } else {
        useView<DeviceText>()->setFormat(toTextFormat(format, _textAlign));
    }
    const double room = availableSize().width;
    _view->setText(_text);
    _view->setOverflow(_wordWrap ? Overflow::Wrap : _truncateToFit ? Overflow::Truncate : Overflow::Spill);
    // Unlimited room becomes NaN, for no box; layout then falls back on the text's own width.
    _view->setBoxWidth(std::isfinite(room) ? room : NaN);
    _textSize = _view->textSize();
}

Size TextRenderer::measure() {
    return _textSize;
}

void TextRenderer::layout() {
    // The lines were aligned within the widest box allowed, which may not be the width that came of it.
    const auto* bitmap = std::get_if<BitmapFontTextFormat>(&_formats.current(isEnabled()));
    const double box = orElse(_view->boxWidth(), _textSize.width);
    // A box of 120 in a control 200 wide has 80 to spare; a share of 0.5 puts it at 40.
    _view->setX((actualWidth() - box) * alignedShare(bitmap ? bitmap->align : _textAlign));
}

} // namespace platform
