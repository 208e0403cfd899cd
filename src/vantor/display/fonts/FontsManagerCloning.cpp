/*
 * Copies the text format of one renderer onto another of the same kind, with chosen properties
 * replaced on the way, and returns the format that was applied. `cloneFormatFrom` finds the kind
 * of the source and demands the same of the target. The two label renderers go through
 * `cloneLabelFormat`, a `ScrollText` through `cloneTextFormat`, and both use the `changed`
 * overload for the format type at hand. Either the normal or the disabled format is read, and the
 * same one is written.
 */
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextRenderer.h"
#include "vantor/display/fonts/FontsManager.h"

namespace vantor {

namespace {

template <class Kind>
Kind& matching(IControl* renderer) {
    // The cast runs before the target is touched, so a mismatch throws with the target's formats
    // as they were.
    auto* match = as<Kind>(renderer);
    if (!match) {
        throw Error("Renderer not match. Cannot apply cloned format.");
    }
    return *match;
}

/// What the bitmap and the text-field form have in common.
template <class Format>
void changeLook(Format& format, const FormatChanges& changes) {
    // A property without a value in `changes` keeps what the format had.
    format.color = changes.color.value_or(format.color);
    format.size = changes.size.value_or(format.size);
    format.align = changes.align.value_or(format.align);
    format.leading = changes.leading.value_or(format.leading);
}

BitmapFontTextFormat changed(BitmapFontTextFormat format, const FormatChanges& changes) {
    changeLook(format, changes);
    if (changes.bitmapFont) {
        format.font = changes.bitmapFont;
    }
    return format;
}

TextFormat changed(TextFormat format, const FormatChanges& changes) {
    changeLook(format, changes);
    if (const auto& font = changes.fontDescription) {
        // A description replaces all three together: one whose weight is not "bold" also clears a
        // bold set in the original.
        format.font = font->fontName;
        format.bold = font->fontWeight == "bold";
        format.italic = font->fontPosture == "italic";
    }
    return format;
}

ElementFormat changed(ElementFormat format, const FormatChanges& changes) {
    // The size is called `fontSize` in this type, so `changeLook` does not fit. Alignment and
    // leading in `changes` are not used here.
    format.color = changes.color.value_or(format.color);
    format.fontSize = changes.size.value_or(format.fontSize);
    format.fontDescription = changes.fontDescription.value_or(format.fontDescription);
    return format;
}

FontsManager::AnyFormat cloneLabelFormat(const TextRenderer& from, TextRenderer& to, const FormatChanges& changes,
                                         bool fromDisabled) {
    const auto assign = [&](const auto& original) -> FontsManager::AnyFormat {
        const auto copy = changed(original, changes);
        // The whole set is read, altered in one slot and written back, so the target keeps its
        // other formats.
        LabelFormats formats = to.formats();
        (fromDisabled ? formats.disabled : formats.normal) = copy;
        to.setFormats(formats);
        return copy;
    };
    const LabelFormat& original = from.formats().current(!fromDisabled);
    if (const auto* bitmapFormat = std::get_if<BitmapFontTextFormat>(&original)) {
        return assign(*bitmapFormat);
    }
    // A source that holds neither kind of format starts from a default `ElementFormat`, and the
    // changes go on top of it.
    const auto* elementFormat = std::get_if<ElementFormat>(&original);
    return assign(elementFormat ? *elementFormat : ElementFormat());
}

TextFormat cloneTextFormat(const ScrollText& from, ScrollText& to, const FormatChanges& changes, bool fromDisabled) {
    const auto& original = fromDisabled ? from.disabledTextFormat() : from.textFormat();
    TextFormat copy = changed(original.value_or(TextFormat()), changes);
    if (fromDisabled) {
        to.setDisabledTextFormat(copy);
    } else {
        to.setTextFormat(copy);
    }
    return copy;
}

} // namespace

FontsManager::AnyFormat FontsManager::cloneFormatFrom(IControl* fromRenderer, IControl* toRenderer,
                                                      const FormatChanges& newProperties, bool fromDisabled) {
    if (!fromRenderer->isInitialized()) {
        throw Error("Need init before clone textRenderer format.");
    }
    if (const auto* from = as<BitmapFontTextRenderer>(fromRenderer)) {
        return cloneLabelFormat(*from, matching<BitmapFontTextRenderer>(toRenderer), newProperties, fromDisabled);
    }
    if (const auto* from = as<DeviceTextRenderer>(fromRenderer)) {
        return cloneLabelFormat(*from, matching<DeviceTextRenderer>(toRenderer), newProperties, fromDisabled);
    }
    if (const auto* from = as<ScrollText>(fromRenderer)) {
        return cloneTextFormat(*from, matching<ScrollText>(toRenderer), newProperties, fromDisabled);
    }
    throw Error("Unknown renderer to clone format.");
}

} // namespace vantor
