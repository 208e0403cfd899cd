#pragma once

#include "platform/ui/Button.h"
#include "vantor/data/lists/ResponseData.h"
#include "vantor/display/templates/BaseTemplate.h"

namespace vantor {

/// The answers of a dialog from left to right. Each is an `IResponseData`, a ready display object, or null for a gap.
using Responses = std::vector<Ref<Object>>;

/// The standard frame of dialogs and screens: a title strip, a strip of response buttons, and the content between.
///
/// When it initialises it lays the areas "BACKGROUND" (the stage), "FOREGROUND" (its bounds and paddings), "TITLE",
/// "RESPONSE_AREA" (with "RESPONSE_AREA_0" and so on) and "CONTENT", and places its title and buttons. Settings changed
/// after that move nothing.
class DefaultTemplate : public BaseTemplate {
public:
    static constexpr const char* RESPONSE_TYPE_TOP = "RESPONSE_TYPE_TOP";
    static constexpr const char* RESPONSE_TYPE_BOTTOM = "RESPONSE_TYPE_BOTTOM";
    /// Has no layout: a template of this type cannot have responses.
    static constexpr const char* RESPONSE_TYPE_CONSOLE = "RESPONSE_TYPE_CONSOLE";

    /// Makes the title part from the template's `title()`.
    using TitleFactory = std::function<Ref<DisplayObject>(DefaultTemplate*)>;

    /// What dialogs and screens clone when they are given no prototype. The world sets it.
    static inline Ref<DefaultTemplate> PROTOTYPE;
    static inline StyleProvider globalStyleProvider;

    DefaultTemplate(Object* identifier, GUIDesigner* designer) : BaseTemplate(identifier, designer) {}

    /// Copies the title, response and content settings too, but not the response type.
    Ref<DefaultTemplate> clone(Object* target = nullptr, GUIDesigner* designer = nullptr) const;

    // In these three, a setting that is left out stays as it was, and a height of 0 or less is none.

    /// There is a title strip only with both a text and a height.
    DefaultTemplate* setTitle(UiText title, std::optional<double> height = {}, std::optional<Resize> resize = {},
                              std::optional<TitleFactory> factory = {});
    DefaultTemplate* setContentResize(const Resize& resize, std::optional<double> gap = {});
    /// Buttons without a width and gaps without a size share the strip.
    DefaultTemplate* setResponseArea(Responses responses, std::optional<double> buttonHeight = {},
                                     std::optional<double> buttonWidth = {}, std::optional<double> gap = {},
                                     std::optional<Resize> resize = {}, std::optional<bool> useRatio = {},
                                     std::optional<std::string> type = {});
    /// `std::nullopt` keeps the responses, or keeps the template without any.
    DefaultTemplate* setResponseArea(std::nullopt_t, std::optional<double> buttonHeight = {},
                                     std::optional<double> buttonWidth = {}, std::optional<double> gap = {},
                                     std::optional<Resize> resize = {}, std::optional<bool> useRatio = {},
                                     std::optional<std::string> type = {});

    static Ref<ResponseData> getResponseData(Texture* texture = nullptr, const UiText& label = {},
                                             const StyleTokens& style = {}, const TriggerFunc& triggeredFunc = {});
    /// The button that such a response would get, for the caller to place.
    Ref<Button> getResponseControl(Texture* texture = nullptr, const UiText& label = {}, const StyleTokens& style = {},
                                   const TriggerFunc& triggeredFunc = {});

    const UiText& title() const { return _title.text; }
    /// The gap that owners leave between the rows of their content.
    double contentGap() const { return _content.gap; }
    /// From the initialisation on, it holds the buttons in place of their data.
    const std::optional<Responses>& respArr() const { return _responses.entries; }
    /// These three are null until the template has initialised. There is a right response only among two or more.
    DisplayObject* txtTitle() const { return _txtTitle; }
    Button* respLeft() const { return _respLeft; }
    DisplayObject* respRight() const { return _respRight; }

    void dispose() override;

    std::string responseType = RESPONSE_TYPE_BOTTOM;
    /// Set by the owner: whether the confirming response closed it.
    bool isRespRightTriggered = false;
    /// A layer for effects, under the title, the buttons and the content.
    const Ref<Sprite> effectSprite = make<Sprite>();

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    Ref<BaseTemplate> instantiate(Object* target, GUIDesigner* designer) const override;
    void copySettingsTo(BaseTemplate& copy) const override;
    void buildStructure() override;
    void initializeTemplate() override;

    virtual Ref<Button> responseDataToDisplayObject(IResponseData* responseData);
    virtual Ref<DisplayObject> defaultTitleFactory(DefaultTemplate* owner);

private:
    struct TitleSettings {
        UiText text;
        double height = NaN;
        Resize resize;
        TitleFactory factory;
    };
    struct ResponseSettings {
        std::optional<Responses> entries;
        double buttonHeight = NaN;
        double buttonWidth = NaN;
        double gap = NaN;
        Resize resize;
        bool useRatio = false;
    };
    struct ContentSettings {
        Resize resize;
        double gap = 0;
    };

    bool hasTitle() const { return !_title.text.empty() && !std::isnan(_title.height); }
    Ref<IHighlighter> createResponseDock() const;
    void placeTitle();
    void placeResponses(Responses& entries);

    TitleSettings _title;
    ResponseSettings _responses;
    ContentSettings _content;
    Ref<DisplayObject> _txtTitle;
    Ref<Button> _respLeft;
    Ref<DisplayObject> _respRight;
};

} // namespace vantor
