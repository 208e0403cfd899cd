#pragma once

#include "platform/display/TextureAtlas.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Theme.h"
#include "vantor/display/theme/ThemeTextures.h"

namespace platform {
class Alert;
class ButtonGroup;
class Callout;
class GroupedList;
class GroupHeaderRenderer;
class Header;
class Label;
class NumericStepper;
class PageDots;
class Panel;
class ProgressBar;
class ScrollContainer;
class ScrollText;
class Slider;
class Sound;
class TextArea;
class TextEditor;
class TextField;
class TextInput;
class ToggleSwitch;
} // namespace platform

namespace vantor {

class ControlFontFormat;
class DefaultTemplate;
class DialogBox;
class IDisplayAnimation;
class StickyIcon;
class StyledImage;

/// The look of every control, chosen by its class and its style tokens, and the owner of the interface atlas.
///
/// Set the class-wide settings and hooks, then call `initialize`. Sizes are design values times `SCALE`. An app's
/// theme overrides single initializers, which changes every look that is built on them.
class DefaultTheme : public Theme, public ThemeTextures {
public:
    // Tokens that choose a skin.
    static constexpr auto PRIMARY_SKIN = "vantor-skin-1";
    static constexpr auto SECONDARY_SKIN = "vantor-skin-2";
    static constexpr auto TRANSPARENT_SKIN = "vantor-transparent-skin";
    /// The button keeps the skin that its creator gave it.
    static constexpr auto CUSTOM_SKIN = "vantor-custom-skin";
    static constexpr auto BACK_BUTTON_SKIN = "vantor-back-button";
    static constexpr auto MENU_BUTTON_SKIN = "vantor-menu-button";
    static constexpr auto MISSION_ITEM_RENDERER = "vantor-mission-item-renderer";
    static constexpr auto SEPERATED_LINE_ITEM_RENDERER = "vantor-seperated-line-item-renderer";
    static constexpr auto PICKER_LIST_ITEM_RENDERER = PickerList::ITEM_RENDERER_STYLE_NAME;
    static inline std::string COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON = "ui-alert-button-group-button";

    // Tokens that carry skin properties.
    static constexpr auto HALF_ALPHA_SKIN = "vantor-half-alpha";
    static constexpr auto DEFAULT_HEADER_CHILD = "vantor-default-header";

    // Tokens that are flags.
    /// Swaps the up and the down skin.
    static constexpr auto INVERT_SKIN = "vantor-invert-skin";
    /// Scales the control or its icons by `SCALE_ICON`.
    static constexpr auto IS_SCALED = "vantor-is-scaled";
    static constexpr auto IGNORE_DISABLED_FONT_FORMAT = "vantor-ignore-disabled-font-format";
    static constexpr auto MUTE_SOUND_CLICK = "vantor-mute-sound-click";
    static constexpr auto LIST_LAYOUT_VARIABLE_ITEM_DIMENSION = "ui-list-variable-item-dimensions";

    static inline double SCALE = 0.5;
    static inline double SCALE_ICON = 0.5;
    static inline double CHECK_SCALE = 1;
    static inline Smoothing TEXT_SMOOTHING = Smoothing::Bilinear;
    static inline Smoothing ICON_SMOOTHING = Smoothing::Bilinear;
    static inline std::uint32_t THEME_BACKGROUND_COLOR = 0x000000;
    static inline std::uint32_t MODAL_OVERLAY_COLOR = 0x29241E;
    static inline double MODAL_OVERLAY_ALPHA = 0.8;
    static inline double HEADER_HEIGHT = 50;
    static inline double HEADER_CHILD_WIDTH = 75;
    static inline double HEADER_CHILD_HEIGHT = HEADER_HEIGHT - 7;
    static inline std::uint32_t LIST_HEADER_BACKGROUND_COLOR = 0xA40000;
    static inline double LIST_BACKGROUND_ALPHA = 1;
    static inline double GROUPEDLIST_BACKGROUND_ALPHA = 0.85;
    static inline double CALLOUT_DEFAULT_PADDING = 16;

    /// Makes the overlay behind dialogs and alerts; without it they get the theme's plain one.
    static inline DisplayObjectFactory createPopUpOverlayFunc;
    /// Makes the backgrounds of dialogs, alerts and lists.
    static DisplayObjectFactory createGUIBackgroundFunc;
    /// Makes what lies under everything on the stage.
    static inline DisplayObjectFactory createBackgroundFunc;

    /// The theme made last, which is kept for the rest of the run; null before there is one.
    static DefaultTheme* CurrentTheme();

    /// A maker of squares of one colour.
    static DisplayObjectFactory buildPopUpOverlayFunc(std::uint32_t color = 0x1A1A1A, double alpha = 0.5,
                                                      bool touchable = true);
    static Ref<TextRenderer> bitmapTextRendererFactory();
    static Ref<TextRenderer> blockTextRendererFactory();
    static Ref<TextEditor> textEditorFactory();
    static Ref<TextEditor> stepperTextEditorFactory();

    explicit DefaultTheme(TextureAtlas* atlas);

    void initialize();
    void dispose() override;

    TextureAtlas* uiTextureAtlas() const { return _uiTextureAtlas; }
    void setUiTextureAtlas(TextureAtlas* atlas) { _uiTextureAtlas = atlas; }
    DisplayObject* currentBackground() const { return _currentBackground; }
    int originalDPI() const { return _originalDPI; }
    bool scaleToDPI() const { return _scaleToDPI; }

    /// Played when a button or a row is tapped.
    Ref<Sound> soundClick;

    /// Properties for the skins of the controls that carry a token. Of two with one name the later wins.
    void addDisplayObjectProperty(const std::string& styleName, std::string propertyName, Value value);
    void addButtonSize(const std::string& name, double width, double height);
    void addDisplayObjectSkinColor(const std::string& name, std::uint32_t color);
    void addDisplayObjectScale(const std::string& name, double scale);
    void addDisplayObjectSkinAlpha(const std::string& name, double alpha);
    /// A property for the controls themselves.
    void addDisplayObjectStyle(const std::string& styleName, std::string propertyName, Value value);

    /// Where a sticky icon that carries the token sits on its host: at fractions of the host's size, or at distances
    /// from the edges that the `Border` flags name.
    void addStickyIconOffsetRatio(const std::string& name, double offsetXRatio, double offsetYRatio);
    void addStickyIconOffset(const std::string& name, std::uint32_t border, double offsetX, double offsetY);

protected:
    static constexpr int ORIGINAL_DPI_IPHONE_RETINA = 326;
    static constexpr int ORIGINAL_DPI_IPAD_RETINA = 264;

    static Ref<SimpleScrollBar> scrollBarFactory();
    static Ref<DisplayObject> popUpOverlayFactory();
    static Ref<DisplayObject> textureValueTypeHandler(Texture* texture, DisplayObject* oldDisplayObject = nullptr);

    /// Registers which initializer styles which control.
    virtual void initializeStyleProviders();

    // What the initializers share.

    /// Adds the skin properties of the control's tokens to the selector's, and inverts it if a token says so.
    void displayObjectPropertiesInitializer(IControl* control, SkinSelector& selector);
    /// Writes the skin properties of the control's tokens onto a skin.
    void displayObjectPropertiesInitializer(IControl* control, DisplayObject* skin);
    /// The style pass: text styles, flags and properties from the tokens of `parent`, or else the control's own;
    /// then click, touch feedback and icon loaders.
    virtual void displayObjectInitializer(IControl* control, IControl* parent = nullptr);
    const ControlFontFormat* getControlFontFormat(IControl* control) const;
    /// Gives the control the selector, with the properties of its tokens.
    void setSkins(SkinnedControl* control, SkinSelector selector);
    virtual SkinProperties defaultButtonSkinSelectorProperties() const;
    static SkinProperties skinProperties(double width, double height);
    /// A scale-9 skin at the theme's scale. The size is in design values; not given, it is the picture's.
    static Ref<Scale9Image> createSkin(const Scale9Textures& textures, double width = NaN, double height = NaN);
    /// Design values times `SCALE`.
    static Insets scaled(const Insets& insets);
    static Size scaledSquare(double side);
    static void setMinSquare(Control* control, double side);
    /// Writes only the paddings that the control's creator left unset.
    static void fillUnsetPadding(SkinnedControl* control, const Insets& padding);
    static double ifUnset(double current, double value);
    void setDisabledIcon(Button* button);
    virtual void setScrollerStyles(Scroller* scroller);
    virtual void setNothingStyles(IControl* control);

    // Touches.

    virtual void feedbackHandler(TouchEvent& event);
    virtual void playClickSoundHandler(Event& event);

    // Images and texts.

    virtual StyledImage* imageScaleInitializer(StyledImage* image);
    virtual Image* imageInitializer(Image* image);
    virtual Ref<ImageLoader> scaledImageLoaderFactory();
    virtual Ref<ImageLoader> unscaledImageLoaderFactory();
    virtual void stickyIconInitializer(StickyIcon* icon);
    virtual void setAnimationStyle(IDisplayAnimation* target);
    virtual void defaultShowAnimation(DisplayObject* target);
    virtual double defaultHideAnimation(DisplayObject* target);
    virtual void itemRendererAccessoryLabelInitializer(TextRenderer* renderer);
    virtual void bmpItemRendererAccessoryLabelInitializer(TextRenderer* renderer);
    virtual void alertMessageInitializer(TextRenderer* renderer);
    virtual void labelInitializer(Label* label);
    virtual void scrollTextInitializer(ScrollText* text);
    virtual Ref<TextRenderer> noTruncateTextRendererFactory();

    // Buttons.

    virtual void buttonInitializer(Button* button);
    virtual void buttonPrimarySkinInitializer(Button* button);
    virtual void buttonSecondarySkinInitializer(Button* button);
    virtual void buttonMenuBackInitializer(Button* button);
    virtual void buttonMenuInitializer(Button* button);
    virtual void buttonCleanInitializer(Button* button);
    virtual void setSimpleButtonStyles(Button* button);
    virtual void buttonGroupButtonInitializer(Button* button);
    virtual void buttonGroupInitializer(ButtonGroup* group);
    virtual void tabInitializer(Button* tab);
    virtual void simpleScrollBarThumbInitializer(Button* thumb);

    // Alerts and the dialog box.

    virtual void alertInitializer(Alert* alert);
    virtual void alertButtonGroupInitializer(ButtonGroup* group);
    virtual void alertButtonGroupButtonInitializer(Button* button);
    virtual void headerWithoutBackgroundInitializer(Header* header);
    virtual void dialogBoxInitializer(DialogBox* box);
    virtual void dialogBoxNextButtonInitializer(Button* button);
    virtual void dialogBoxPrevButtonInitializer(Button* button);
    virtual void dialogBoxSkipButtonInitializer(Button* button);

    // Controls that set a value.

    virtual void sliderInitializer(Slider* slider);
    virtual void sliderThumbInitializer(Button* thumb);
    virtual void toggleSwitchInitializer(ToggleSwitch* toggle);
    virtual void toggleSwitchOnTrackInitializer(Button* track);
    virtual void toggleSwitchThumbInitializer(Button* thumb);
    virtual void checkInitializer(Check* check);
    virtual void radioInitializer(Radio* radio);
    virtual void numericStepperInitializer(NumericStepper* stepper);
    virtual void textInputInitializer(TextInput* input);
    virtual void numericStepperTextInputInitializer(TextInput* input);
    virtual void setTextAreaStyles(TextArea* area);

    // Rows and lists.

    virtual void baseItemRendererInitializer(ItemRenderer* renderer);
    virtual void itemRendererInitializer(ItemRenderer* renderer);
    virtual void missionListItemRendererInitializer(ItemRenderer* renderer);
    virtual void itemRendererPrimarySkinInitializer(ItemRenderer* renderer);
    virtual void itemRendererSecondarySkinInitializer(ItemRenderer* renderer);
    virtual void itemRendererCleanInitializer(ItemRenderer* renderer);
    virtual void seperatedLineItemRendererInitializer(ItemRenderer* renderer);
    virtual void pickerListItemRendererInitializer(ItemRenderer* renderer);
    virtual void basePickerListItemRendererInitializer(ItemRenderer* renderer);
    virtual void headerOrFooterRendererInitializer(GroupHeaderRenderer* renderer);
    virtual void insetHeaderOrFooterRendererInitializer(GroupHeaderRenderer* renderer);
    virtual void baseListInitializer(List* list);
    virtual void listInitializer(List* list);
    virtual void listCleanInitializer(List* list);
    virtual void groupedListInitializer(GroupedList* list);
    virtual void groupedListCleanInitializer(GroupedList* list);
    virtual void groupedListInsetInitializer(GroupedList* list);
    virtual void pickerListInitializer(PickerList* picker);
    virtual void pickerListCleanInitializer(PickerList* picker);
    virtual void pickerListButtonInitializer(Button* button);

    // Containers and indicators.

    virtual void headerInitializer(Header* header);
    virtual void cleanHeaderInitializer(Header* header);
    virtual void panelHeaderInitializer(Header* header);
    virtual void pageIndicatorInitializer(PageDots* indicator);
    virtual Ref<ImageLoader> pageIndicatorNormalSymbolFactory();
    virtual Ref<ImageLoader> pageIndicatorSelectedSymbolFactory();
    virtual void progressBarInitializer(ProgressBar* bar);
    virtual void calloutInitializer(Callout* callout);
    virtual void panelInitializer(Panel* panel);
    virtual void setScrollContainerStyles(ScrollContainer* container);
    virtual void scrollContainerToolbarInitializer(ScrollContainer* container);
    virtual void defaultTemplateInitializer(DefaultTemplate* layoutTemplate);

private:
    static constexpr auto INTERNAL_HAS_DEFAULT_ICON = "internal-vantor-has-default-icon";
    static constexpr auto INTERNAL_HAS_DEFAULT_SELECTED_ICON = "internal-vantor-has-default-selected-icon";

    struct ObjectProperty {
        std::string propertyName;
        Value value;
    };
    using PropertyLists = std::map<std::string, std::vector<ObjectProperty>>;

    static void writeProperties(const PropertyLists& lists, const std::string& styleName, DisplayObject* target);
    static bool usesBitmapFont();

    void initializeStage();
    void initializeGlobals();
    void initializeScale();
    void registerButtonStyles();
    void registerListStyles();
    void registerContainerStyles();
    template <class Row>
    void registerRowSkins();
    /// One token of the style pass that is neither a text style nor a plain flag.
    void applyToken(IControl* control, const std::string& styleName, bool isScaled);
    void finishStylePass(IControl* control, bool isScaled, bool hasClickSound);
    ImageLoaderFactory imageLoaderFactory(bool isScaled);
    /// A null style is the default one; `flagged` says whether the disabled format is ignored.
    static void applyFontFormat(IControl* text, const ControlFontFormat* style, IControl* flagged, bool useBitmapFont);
    SkinSelector buttonSkins() const;
    static void setInputFont(TextField* field);
    void setToggleIcons(ToggleButton* toggle, const std::array<Texture*, 4>& pictures, double scale);
    void setGroupHeaderStyles(GroupHeaderRenderer* renderer, DisplayObject* background, double minimumSize);
    void setDialogBoxButtonStyles(Button* button, const Scale9Textures& up, const Scale9Textures& disabled);
    /// The skins of rows and tabs, which have no separate look for being pressed while selected.
    static SkinSelector selectableSkins(const Scale9Textures& up, const Scale9Textures& selected,
                                        const Scale9Textures& down);
    void setRowSkins(ItemRenderer* renderer, const Scale9Textures& up, const Scale9Textures& selected,
                     const Scale9Textures& down, const Scale9Textures& disabled);
    void setSwitchPartSkins(Button* part, const Scale9Textures& up, const Scale9Textures& selected,
                            SkinProperties properties, double touchSize);

    Ref<TextureAtlas> _uiTextureAtlas;
    Ref<DisplayObject> _currentBackground;
    int _originalDPI = 0;
    bool _scaleToDPI = false;
    PropertyLists _displayObjectPropertyList;
    PropertyLists _displayObjectStyleList;
    std::map<std::string, std::variant<Point, Insets>> _stickyIconPostion;
};

} // namespace vantor
