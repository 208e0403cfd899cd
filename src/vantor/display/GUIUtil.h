#pragma once

#include "platform/display/TextureAtlas.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ImageLoader.h"
#include "vantor/display/InterfaceTexts.h"
#include "vantor/display/StyleTokens.h"
#include "vantor/display/TriggerFunc.h"
#include "vantor/display/layout/GridStructure.h"

namespace platform {
class ItemRenderer;
class ListCollection;
class PickerList;
} // namespace platform

namespace vantor {

/// What a texture is made from.
struct TextureArgs {
    /// Pixels, the bytes of a picture file, or such a file.
    std::variant<std::monostate, Bitmap, Bytes, std::filesystem::path> source;
    /// Pixels per unit.
    double scale = 1;
    bool generateMipMaps = false;
    /// Called before the next frame, when the texture is ready to be drawn.
    std::function<void(Texture*)> onComplete = {};
};

/// Where screens and dialogs get their pictures, buttons, texts and alerts.
///
/// Texts are English source texts and are translated here, unless they are `verbatim`. Looks are attached only as
/// style tokens, which the theme reads when the control first enters the stage. No label is cut short, and no picture
/// is quite opaque.
class GUIUtil : public InterfaceTexts, public GridStructure {
public:
    using GridStructure::GridStructure;

    static constexpr double MAX_IMAGE_ALPHA = 0.99999999999;
    static inline bool AUTO_ALERT_TITLE_UPPER_CASE = true;

    // Pictures

    /// With `isScaled` it is a `ScaledImage`: at `scale`, or else at the theme's icon scale. A colour of 0 or more
    /// tints it.
    static Ref<Image> createImage(Texture* texture, bool isScaled, double alpha = 1, bool touchable = false,
                                  double scale = NaN, int color = -1);
    static Ref<ImageLoader> createImageLoader(Texture* texture, bool isScaled, double alpha = 1, bool touchable = false,
                                              double scale = NaN, bool maintainAspectRatio = true);
    /// One unit square, for the caller to size.
    static Ref<Quad> createQuad(std::uint32_t color, double alpha = 1, bool touchable = false);
    /// The same in a random colour.
    static Ref<Quad> createColorQuad(double alpha = 1, bool touchable = false);
    /// The texture keeps its source, and uploads it again after the graphics device has been lost.
    static Ref<Texture> createAutoRestoreTexture(TextureArgs textureArgs);
    static Ref<TextureAtlas> createAutoRestoreTextureAtlas(TextureArgs textureArgs, std::string_view xml);

    static std::uint32_t getRandomColor(std::uint32_t lowerColor = 0, std::uint32_t upperColor = 0xFFFFFF);
    static std::uint32_t getRandomMonoColor(std::uint32_t lowerGrey = 0, std::uint32_t upperGrey = 255);

    // Buttons. One made without a label never shows one: pass a blank to set it later.

    static Ref<Button> createGUIButton(DisplayObject* icon = nullptr, const UiText& label = {},
                                       const StyleTokens& style = {}, const TriggerFunc& triggeredFunc = {},
                                       bool touchable = true);
    static Ref<ToggleButton> createGUIToggleButton(DisplayObject* icon = nullptr, const UiText& label = {},
                                                   const UiText& selectedLabel = {}, const StyleTokens& style = {},
                                                   const TriggerFunc& triggeredFunc = {});
    /// Selected while muted.
    static Ref<ToggleButton> createGUIVolumeButton(DisplayObject* normalIcon, DisplayObject* muteIcon, bool isMute,
                                                   const StyleTokens& style = {},
                                                   const TriggerFunc& invertMuteFunc = {});
    /// Selected and deselected by the events of `source`, not by being pressed.
    static Ref<ToggleButton> createGUILoginButton(EventDispatcher* source, std::string_view loginEventType,
                                                  std::string_view logoutEventType = {}, DisplayObject* icon = nullptr,
                                                  DisplayObject* selectedIcon = nullptr, const UiText& label = {},
                                                  const UiText& selectedLabel = {}, const StyleTokens& style = {},
                                                  const TriggerFunc& triggeredFunc = {});
    /// The padding is not 0 by default, because the theme replaces paddings of 0.
    static Ref<Button> setButtonDetail(Button* btn, HorizontalAlign horizontalAlign = HorizontalAlign::Left,
                                       VerticalAlign verticalAlign = VerticalAlign::Middle, double gap = 5,
                                       double padding = 0.1);

    // Texts

    /// Of the kind that the theme chose for the language.
    static Ref<TextRenderer> createGUIRenderer(const UiText& text = {}, std::string_view style = {},
                                               bool touchable = false);
    /// The bitmap font serves only in its own language, unless `isForced`.
    static Ref<TextRenderer> createGUIRendererWithFormat(bool isBitmap, const UiText& text = {},
                                                         std::string_view style = {}, bool touchable = false,
                                                         bool isForced = false);

    // Picker lists

    /// Nothing is selected at first.
    static Ref<PickerList> createGUIPickerList(ListCollection* dataProvider, const StyleTokens& style = {},
                                               const std::string& itemRendererStyle = {},
                                               const ButtonFactory& buttonFactory = {},
                                               const std::function<Ref<ItemRenderer>()>& itemRendererFactory = {},
                                               const TriggerFunc& changeHandler = {});
    /// Puts the picked item's picture on the picker's button.
    static void defaultPickerListChangeHandler(Event& event);
    static std::function<Ref<ItemRenderer>()> defaultItemRendererFactory(bool hasLabel = true, bool hasIcon = true);
    static std::string defaultLabelFunction(Object* /*item*/) { return {}; }
    static Control* applyPropertyGUI(Control* displayObject, std::string_view style = {},
                                     std::string_view eventType = {}, const TriggerFunc& eventListenerFunc = {});

    // Alerts. They are on the stage when the call returns, and close when any of their buttons is pressed. A
    // button's function may outlive its maker: wrap it in `tied`.

    /// Without buttons, only its maker can close it. A message put together from several texts is looked up as a
    /// whole, so translate the pieces first.
    static Ref<Alert> createAlert(const UiText& message, const UiText& title, ButtonList buttonList,
                                  DisplayObject* icon = nullptr, bool isModal = true, bool isCentered = true,
                                  const Alert::Factory& customAlertFactory = {},
                                  const DisplayObjectFactory& customOverlayFactory = {});
    static Ref<Alert> createAlertWithBack(const UiText& message, const UiText& title,
                                          ButtonList buttonList = backButtonList());
    /// These three have texts of their own in place of empty ones.
    static Ref<Alert> createAlertOnIssue(const UiText& message, const UiText& title = {},
                                         ButtonList buttonList = backButtonList());
    static Ref<Alert> createAlertNoInternet(const UiText& message = {}, const UiText& title = {},
                                            ButtonList buttonList = backButtonList());
    static Ref<Alert> createAlertNotSupport(const UiText& message = {}, const UiText& title = {},
                                            ButtonList buttonList = backButtonList());
    /// One "Back" button, which closes the alert and runs `triggered`, if one is given.
    static ButtonList backButtonList() { return backButtonList({}); }
    static ButtonList backButtonList(std::function<void()> triggered);
    /// Opens one alert of each preset, for a look at the theme.
    static void testAlerts();

    static void setStyles(IControl* control, const StyleTokens& style);

protected:
    static void setGUIButton(Button* button, DisplayObject* icon, const UiText& label, const StyleTokens& style,
                             const TriggerFunc& triggeredFunc, bool touchable);
    static Ref<TextRenderer> setGUIRenderer(TextRenderer* renderer, const UiText& text, std::string_view style,
                                            bool touchable);
};

} // namespace vantor
