/*
 * Keeps three maps, of fonts, formats and named styles, behind a single manager. Registering a
 * style looks up its font, builds a normal and a disabled format, and swaps each for an equal one
 * already in the format map. Controls then get a style through their tokens or fall back to the
 * default one. A default font must be added before initialize, whose standard styles all rely on
 * it.
 */
#include "vantor/display/fonts/FontsManager.h"

#include "platform/core/Strings.h"
#include "platform/text/BitmapFont.h"
#include "platform/ui/StyleProvider.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

namespace {

// This reference keeps the manager alive after its creator lets go.
Ref<FontsManager> currentManager;

// Zero counts as a given colour, black; just negative values select the fallback.
uint32_t colorOr(int32_t color, uint32_t fallback) {
    return color < 0 ? fallback : static_cast<uint32_t>(color);
}

} // namespace

FontsManager* FontsManager::CurrentManager() {
    return currentManager;
}

// With nothing given, the sizes are 24, 27 and 21. A missing disabled colour takes the given text
// colour, and 0x999999 if that is missing too. The title and descriptive sizes read _fontSize, so
// it must stay declared before them in the class.
FontsManager::FontsManager(double fontSize, double titleFontSize, double descriptiveFontSize, int32_t color,
                           int32_t disabledColor)
    : defaultTextColor(colorOr(color, 0xFFFFFF)),
      defaultDisabledTextColor(colorOr(disabledColor, colorOr(color, 0x999999))),
      _fontSize(toInt32(orElse(fontSize, 24))), _titleFontSize(toInt32(orElse(titleFontSize, _fontSize + 3))),
      _descriptiveFontSize(toInt32(orElse(descriptiveFontSize, _fontSize - 3))) {
    if (currentManager) {
        throw Error();
    }
    currentManager = this;
}

// A second call throws, since the style names are then taken.
void FontsManager::initialize() {
    const struct {
        const char* name;
        int size;
        const char* align;
    } styles[] = {
        {TITLE_TEXT_FORMAT, _titleFontSize, "center"},
        {TITLE_TEXT_FORMAT_LEFT, _titleFontSize, "left"},
        {TITLE_TEXT_FORMAT_RIGHT, _titleFontSize, "right"},
        {NORMAL_TEXT_FORMAT, _fontSize, "center"},
        {NORMAL_TEXT_FORMAT_LEFT, _fontSize, "left"},
        {NORMAL_TEXT_FORMAT_RIGHT, _fontSize, "right"},
        {DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT, _descriptiveFontSize, "left"},
        {DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT, _descriptiveFontSize, "right"},
        {DEFAULT_DESCRIPTIVE_TEXT_FORMAT, _descriptiveFontSize, "center"},
    };
    for (const auto& style : styles) {
        // The empty key selects the default font, and each -1 selects the manager's default colour
        // as it stands at this moment.
        addControlFontFormat(style.name, {}, style.size, -1, -1, style.align);
    }
    // This replaces any default style chosen before initialize ran.
    _defaultStyle = getControlFontFormat(NORMAL_TEXT_FORMAT_LEFT);
}

// A scaled size of 24 gives 3 steps of 8, plus 4, so 28; 10 rounds to one step and gives 12. A
// size that rounds to zero steps is raised to 4 and ends as 8, the smallest result.
double FontsManager::adjustFontSize(double size) {
    return std::max(roundHalfUp(size * DefaultTheme::SCALE / 8) * 8, 4.0) + 4;
}

void FontsManager::addFont(BaseFont* font, bool isDefault) {
    // A font under a known key replaces the former one in the map. Formats already built keep the
    // old description, and the default font changes only if isDefault is set.
    _fonts[font->key()] = font;
    if (isDefault) {
        _defaultFont = font;
    }
}

BaseFont* FontsManager::getFont(const std::string& key) const {
    const auto font = _fonts.find(key);
    return font == _fonts.end() ? nullptr : font->second.get();
}

std::string FontsManager::defaultFontName() const {
    return _defaultFont ? _defaultFont->fontDescription().fontName : "";
}

FontsManager* FontsManager::addControlFontFormat(const std::string& styleName, const std::string& fontKey, double size,
                                                 int32_t color, int32_t disabledColor, const std::string& align,
                                                 bool isDefault) {
    const BaseFont* font = fontKey.empty() ? defaultFont() : getFont(fontKey);
    if (!font) {
        throw Error("No such font: " + fontKey);
    }
    const auto formatIn = [&](uint32_t textColor) {
        // An empty align means left here, whereas FontFormat itself would make it center in the
        // text form.
        return make<FontFormat>(font, orElse(size, _fontSize), textColor, align.empty() ? "left" : align);
    };
    // A missing disabled colour falls back to the manager's disabled default, not to the colour
    // passed in this call, unlike in the constructor.
    return addDetailControlFontFormat(styleName, formatIn(colorOr(color, defaultTextColor)),
                                      formatIn(colorOr(disabledColor, defaultDisabledTextColor)), isDefault);
}

FontsManager* FontsManager::addDetailControlFontFormat(const std::string& styleName, FontFormat* normalFontFormat,
                                                       FontFormat* disabledFontFormat, bool isDefault) {
    // Testing the name first means that a refused style leaves no formats behind in the map.
    if (_styles.contains(styleName)) {
        throw Error();
    }
    // Equal formats end up as one shared object. The normal format must not be null, as
    // ControlFontFormat dereferences it; a null disabled format stays null and is replaced by the
    // normal one on apply.
    FontFormat* normal = share(normalFontFormat);
    const auto style = make<ControlFontFormat>(normal, share(disabledFontFormat));
    _styles[styleName] = style;
    if (isDefault) {
        _defaultStyle = style;
    }
    return this;
}

ControlFontFormat* FontsManager::getControlFontFormat(std::string_view styleName) const {
    const auto style = _styles.find(styleName);
    return style == _styles.end() ? nullptr : style->second.get();
}

ControlFontFormat* FontsManager::searchControlFontFormat(IControl* control) const {
    // Tokens that name no style are skipped, and token order decides between several that do. A
    // null result can go straight to fontFormatInitializer, which then uses the default style.
    for (const std::string& name : control->styleNameList()) {
        if (ControlFontFormat* style = getControlFontFormat(name)) {
            return style;
        }
    }
    return nullptr;
}

void FontsManager::fontFormatInitializer(IControl* control, bool ignoreDisabledFormat, bool useBitmapFont,
                                         const ControlFontFormat* style) const {
    // With neither a style nor a default, the control is left unchanged.
    if (const ControlFontFormat* chosen = style ? style : defaultControlFontFormat()) {
        chosen->apply(control, ignoreDisabledFormat, useBitmapFont);
    }
}

const FontsManager::AnyFormat& FontsManager::addFontFormat(const AnyFormat& format) {
    // An existing entry is kept and the new format is not stored. The key is computed first, so a
    // form without one throws before the map changes.
    const auto [entry, isNew] = _formats.try_emplace(getFontFormatKey(format), format);
    const auto* fontFormat = std::get_if<Ref<FontFormat>>(&format);
    if (isNew && fontFormat) {
        // A new FontFormat also registers its inner forms. These are not FontFormats themselves,
        // so the recursion ends after one level.
        addFontFormat((*fontFormat)->elementFormat());
        if (const auto& bitmapForm = (*fontFormat)->bitmapFontTextFormat()) {
            addFontFormat(*bitmapForm);
        }
    }
    // The nested calls may have inserted more entries, but std::map doesn't move its nodes, so
    // this reference still holds.
    return entry->second;
}

const FontsManager::AnyFormat* FontsManager::getFontFormat(const std::string& key) const {
    const auto format = _formats.find(key);
    return format == _formats.end() ? nullptr : &format->second;
}

std::string FontsManager::getFontFormatKey(const AnyFormat& format) {
    if (const auto* fontFormat = std::get_if<Ref<FontFormat>>(&format)) {
        return (*fontFormat)->key();
    }
    if (const auto* elementFormat = std::get_if<ElementFormat>(&format)) {
        // Size and colour are not part of this key: element forms of one font at 24 and 27 share
        // an entry, and the first one stays.
        return getFontDescriptionKey(elementFormat->fontDescription);
    }
    if (const auto* bitmapFormat = std::get_if<BitmapFontTextFormat>(&format)) {
        return getBitmapFontKey(*bitmapFormat);
    }
    throw Error();
}

std::string FontsManager::getFontDescriptionKey(const FontDescription& fontDescription) {
    return join({fontDescription.fontName, fontDescription.fontWeight, fontDescription.fontPosture,
                 fontDescription.fontLookup, fontDescription.renderingMode, fontDescription.cffHinting},
                "_");
}

std::string FontsManager::getBitmapFontKey(const BitmapFontTextFormat& bitmapFontTextFormat) {
    // The bitmap font's own name is used, which is separate from the key of the BaseFont that
    // holds it.
    return bitmapFontTextFormat.font->name();
}

FontFormat* FontsManager::share(FontFormat* format) {
    // All forms live in one map, so std::get needs the entry under this key to be a FontFormat and
    // throws if it is another form.
    return format ? std::get<Ref<FontFormat>>(addFontFormat(Ref<FontFormat>(format))).get() : nullptr;
}

} // namespace vantor
