#pragma once

#include "vantor/display/fonts/ControlFontFormat.h"

#include <map>
#include <variant>

namespace vantor {

/// What a copy of a format is to have instead of the original's. What a form has no use for is ignored.
struct FormatChanges {
    std::optional<uint32_t> color = {};
    std::optional<double> size = {};
    std::optional<std::string> align = {};
    std::optional<double> leading = {};
    std::optional<FontDescription> fontDescription = {};
    Ref<BitmapFont> bitmapFont = {};
};

/// The registry of fonts and named text styles. A control takes a style by carrying its name as a style token.
class FontsManager : public virtual Object {
public:
    using AnyFormat = std::variant<Ref<FontFormat>, ElementFormat, BitmapFontTextFormat, TextFormat>;

    static constexpr const char* TITLE_TEXT_FORMAT = "TITLE_TEXT_FORMAT_CENTER";
    static constexpr const char* TITLE_TEXT_FORMAT_LEFT = "TITLE_TEXT_FORMAT_LEFT";
    static constexpr const char* TITLE_TEXT_FORMAT_RIGHT = "TITLE_TEXT_FORMAT_RIGHT";
    static constexpr const char* NORMAL_TEXT_FORMAT = "NORMAL_TEXT_FORMAT_CENTER";
    static constexpr const char* NORMAL_TEXT_FORMAT_LEFT = "NORMAL_TEXT_FORMAT_LEFT";
    static constexpr const char* NORMAL_TEXT_FORMAT_RIGHT = "NORMAL_TEXT_FORMAT_RIGHT";
    static constexpr const char* DEFAULT_DESCRIPTIVE_TEXT_FORMAT = "DEFAULT_DESCRIPTIVE_TEXT_CENTER_FORMAT";
    static constexpr const char* DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT = "DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT";
    static constexpr const char* DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT = "DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT";

    // Tokens and a palette for themes to draw on.
    static constexpr const char* PREFIX_DISABLE = "disable: ";
    static constexpr const char* DEFAULT_BMP_TEXT_FORMAT = "vantor-bitmap-default-text-renderer";
    static constexpr const char* DEFAULT_ELEMENT_FORMAT = "vantor-block-default-text-renderer";
    static constexpr const char* DEFAULT_TEXT_FORMAT = "vantor-default-text-renderer";
    static constexpr uint32_t LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr uint32_t DARK_TEXT_COLOR = 0x1A1816;
    static constexpr uint32_t SELECTED_TEXT_COLOR = 0xFF9900;
    static constexpr uint32_t DISABLED_TEXT_COLOR = 0x8A8A8A;
    static constexpr uint32_t DARK_DISABLED_TEXT_COLOR = 0x383430;
    static constexpr uint32_t LIST_BACKGROUND_COLOR = 0x383430;
    static constexpr uint32_t TAB_BACKGROUND_COLOR = 0x1A1816;
    static constexpr uint32_t TAB_DISABLED_BACKGROUND_COLOR = 0x292624;
    static constexpr uint32_t GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr uint32_t GROUPED_LIST_FOOTER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr uint32_t MODAL_OVERLAY_COLOR = 0x29241E;
    static constexpr uint32_t DRAWER_OVERLAY_COLOR = 0x29241E;

    /// Null before one has been made.
    static FontsManager* CurrentManager();

    /// Becomes the current manager for the rest of the run; throws when there is one. NaN and a negative colour stand
    /// for "not given", here and in `addControlFontFormat`.
    explicit FontsManager(double fontSize = NaN, double titleFontSize = NaN, double descriptiveFontSize = NaN,
                          int32_t color = -1, int32_t disabledColor = -1);

    /// Registers the nine standard styles, in the default font.
    void initialize();

    int fontSize() const { return _fontSize; }
    int titleFontSize() const { return _titleFontSize; }
    int descriptiveFontSize() const { return _descriptiveFontSize; }
    /// The size at the theme's scale, moved onto the series 8, 12, 20, 28, ...
    static double adjustFontSize(double size);

    void addFont(BaseFont* font, bool isDefault = false);
    BaseFont* getFont(const std::string& key) const;
    BaseFont* defaultFont() const { return _defaultFont; }
    std::string defaultFontName() const;

    /// Both throw when the style's name is taken.
    FontsManager* addControlFontFormat(const std::string& styleName, const std::string& fontKey = {}, double size = NaN,
                                       int32_t color = -1, int32_t disabledColor = -1, const std::string& align = {},
                                       bool isDefault = false);
    FontsManager* addDetailControlFontFormat(const std::string& styleName, FontFormat* normalFontFormat,
                                             FontFormat* disabledFontFormat, bool isDefault = false);
    ControlFontFormat* getControlFontFormat(std::string_view styleName) const;
    /// The style that the first of the control's tokens to name one names, or null.
    ControlFontFormat* searchControlFontFormat(IControl* control) const;
    ControlFontFormat* defaultControlFontFormat() const { return _defaultStyle; }
    /// Applies `style`, or else the default style.
    void fontFormatInitializer(IControl* control, bool ignoreDisabledFormat = false, bool useBitmapFont = false,
                               const ControlFontFormat* style = nullptr) const;

    /// Returns the format that is registered under the same key, which is `format` itself if it is the first.
    const AnyFormat& addFontFormat(const AnyFormat& format);
    const AnyFormat* getFontFormat(const std::string& key) const;
    /// A text-field form has no key: it throws.
    static std::string getFontFormatKey(const AnyFormat& format);
    static std::string getFontDescriptionKey(const FontDescription& fontDescription);
    static std::string getBitmapFontKey(const BitmapFontTextFormat& bitmapFontTextFormat);

    /// Gives `toRenderer` a changed copy of the normal or disabled format of `fromRenderer`, which must be initialised
    /// and of the same kind: a bitmap-font renderer, a device-text renderer or a scroll text.
    static AnyFormat cloneFormatFrom(IControl* fromRenderer, IControl* toRenderer,
                                     const FormatChanges& newProperties = {}, bool fromDisabled = false);

    /// The size of the text typed into inputs.
    int inputFontSize = 14;
    uint32_t defaultTextColor;
    uint32_t defaultDisabledTextColor;

private:
    FontFormat* share(FontFormat* format);

    int _fontSize;
    int _titleFontSize;
    int _descriptiveFontSize;

    std::map<std::string, Ref<BaseFont>> _fonts;
    Ref<BaseFont> _defaultFont;
    std::map<std::string, AnyFormat> _formats;
    std::map<std::string, Ref<ControlFontFormat>, std::less<>> _styles;
    Ref<ControlFontFormat> _defaultStyle;
};

} // namespace vantor
