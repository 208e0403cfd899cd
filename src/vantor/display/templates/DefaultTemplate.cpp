/*
 * Turns stored title, response and content settings into a laid-out frame. The setters only record
 * values; at initialisation buildStructure() adds the highlighters for the areas, and
 * initializeTemplate() then fills the title and response strips. Both steps test the same
 * conditions, hasTitle() and the presence of entries, so a strip is filled only if it was laid.
 * The response entries begin as data or ready objects, and the data is replaced in the same list
 * by buttons.
 */
#include "vantor/display/templates/DefaultTemplate.h"

#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/layout/Highlighters.h"

namespace vantor {

namespace {

// The content is moved out of `value`, so the caller must not read it again.
template <class T>
void assignIfGiven(T& setting, std::optional<T>& value) {
    if (value) {
        setting = std::move(*value);
    }
}

// NaN marks a missing height, and hasTitle() tests for it. With 40 stored, an empty optional keeps
// 40, 50 replaces it, and 0 or -1 turns it into NaN.
void assignHeight(double& setting, std::optional<double> height) {
    if (height) {
        setting = *height > 0 ? *height : NaN;
    }
}

} // namespace

// Narrows the type of the base version. The cast holds because instantiate() makes a
// DefaultTemplate; a subclass must override that method to keep its own class in a copy.
Ref<DefaultTemplate> DefaultTemplate::clone(Object* target, GUIDesigner* designer) const {
    return as<DefaultTemplate>(BaseTemplate::clone(target, designer));
}

Ref<BaseTemplate> DefaultTemplate::instantiate(Object* target, GUIDesigner* designer) const {
    return make<DefaultTemplate>(target, designer);
}

void DefaultTemplate::copySettingsTo(BaseTemplate& copy) const {
    BaseTemplate::copySettingsTo(copy);
    // Throws std::bad_cast if an override of instantiate() answered a template of another kind.
    auto& other = dynamic_cast<DefaultTemplate&>(copy);
    other._title = _title;
    // The list is copied but its objects are shared. After initialisation it holds placed buttons,
    // so a prototype should be cloned before it initialises.
    other._responses = _responses;
    other._content = _content;
}

DefaultTemplate* DefaultTemplate::setTitle(UiText title, std::optional<double> height, std::optional<Resize> resize,
                                           std::optional<TitleFactory> factory) {
    _title.text = std::move(title);
    assignHeight(_title.height, height);
    assignIfGiven(_title.resize, resize);
    assignIfGiven(_title.factory, factory);
    return this;
}

DefaultTemplate* DefaultTemplate::setContentResize(const Resize& resize, std::optional<double> gap) {
    _content.resize = resize;
    assignIfGiven(_content.gap, gap);
    return this;
}

DefaultTemplate* DefaultTemplate::setResponseArea(Responses responses, std::optional<double> buttonHeight,
                                                  std::optional<double> buttonWidth, std::optional<double> gap,
                                                  std::optional<Resize> resize, std::optional<bool> useRatio,
                                                  std::optional<std::string> type) {
    _responses.entries = std::move(responses);
    // The other overload leaves the entries alone, so the ones just stored stay.
    return setResponseArea(std::nullopt, buttonHeight, buttonWidth, gap, resize, useRatio, std::move(type));
}

DefaultTemplate* DefaultTemplate::setResponseArea(std::nullopt_t, std::optional<double> buttonHeight,
                                                  std::optional<double> buttonWidth, std::optional<double> gap,
                                                  std::optional<Resize> resize, std::optional<bool> useRatio,
                                                  std::optional<std::string> type) {
    assignHeight(_responses.buttonHeight, buttonHeight);
    assignIfGiven(_responses.buttonWidth, buttonWidth);
    assignIfGiven(_responses.gap, gap);
    assignIfGiven(_responses.resize, resize);
    assignIfGiven(_responses.useRatio, useRatio);
    assignIfGiven(responseType, type);
    return this;
}

Ref<ResponseData> DefaultTemplate::getResponseData(Texture* texture, const UiText& label, const StyleTokens& style,
                                                   const TriggerFunc& triggeredFunc) {
    return make<ResponseData>(texture, label, style, triggeredFunc);
}

Ref<Button> DefaultTemplate::getResponseControl(Texture* texture, const UiText& label, const StyleTokens& style,
                                                const TriggerFunc& triggeredFunc) {
    return responseDataToDisplayObject(getResponseData(texture, label, style, triggeredFunc));
}

Ref<Button> DefaultTemplate::responseDataToDisplayObject(IResponseData* responseData) {
    Texture* texture = responseData->texture();
    return GUIUtil::createGUIButton(texture ? GUIUtil::createImage(texture, true) : nullptr,
                                    verbatim(responseData->label()), responseData->style(),
                                    responseData->triggeredFunc());
}

Ref<DisplayObject> DefaultTemplate::defaultTitleFactory(DefaultTemplate* owner) {
    return GUIUtil::createGUIRenderer(owner->title(), FontsManager::TITLE_TEXT_FORMAT);
}

void DefaultTemplate::buildStructure() {
    addHighlighter(make<ScreenHighlighter>(Highlight::BACKGROUND));
    // The insets are negative to push the area outwards over the paddings: a left padding of 10
    // becomes an inset of -10.
    addHighlighter(make<AreaHighlighter>(Highlight::FOREGROUND,
                                         Resize{-leftPadding(), -topPadding(), -rightPadding(), -bottomPadding()}));
    if (hasTitle()) {
        addHighlighter(make<TopDockHighlighter>(_title.height, Highlight::TITLE, _title.resize));
    }
    // An empty list still counts as present and gets its strip; only std::nullopt leaves the strip
    // out.
    if (_responses.entries) {
        addHighlighter(createResponseDock());
    }
    addHighlighter(make<ContentHighlighter>(Highlight::CONTENT, _content.resize));
    // Must come last, because this call builds what was collected above into the designer.
    BaseTemplate::buildStructure();
}

Ref<IHighlighter> DefaultTemplate::createResponseDock() const {
    const Resize& insets = _responses.resize;
    if (responseType == RESPONSE_TYPE_BOTTOM) {
        return make<BottomDockHighlighter>(_responses.buttonHeight, Highlight::RESPONSE_AREA, insets);
    }
    if (responseType == RESPONSE_TYPE_TOP) {
        // The strip moves below the title without changing its height. With a title of 60 and
        // insets of 5 at top and bottom, they become 65 and -55, and their sum stays 10. A title
        // without a height moves it by 0.
        const double drop = orElse(_title.height, 0);
        return make<TopDockHighlighter>(_responses.buttonHeight, Highlight::RESPONSE_AREA,
                                        Resize{insets.left, insets.top + drop, insets.right, insets.bottom - drop});
    }
    // Reached with the console type or an unknown one. It shows at initialisation, not when the
    // type is set, and only if there are entries.
    throw Error();
}

void DefaultTemplate::initializeTemplate() {
    // Children stack in the order they are added, so this has to come first.
    addChild(effectSprite);
    if (hasTitle()) {
        placeTitle();
    }
    if (_responses.entries) {
        placeResponses(*_responses.entries);
    }
}

void DefaultTemplate::placeTitle() {
    _txtTitle = _title.factory ? _title.factory(this) : defaultTitleFactory(this);
    // A factory may decline to make a title. Its strip stays laid out, but empty.
    if (!_txtTitle) {
        return;
    }
    // A factory may have used the title's source text as it is.
    const auto localized = [this](const std::string& text) {
        return _title.text.isVerbatim() ? text : UiText(text).shown();
    };
    // Reads the part's own text, not title(), so that wording chosen by the factory is kept. Parts
    // of other kinds are placed as they are.
    if (auto* renderer = as<TextRenderer>(_txtTitle)) {
        renderer->setText(localized(renderer->text()));
    } else if (auto* button = as<Button>(_txtTitle)) {
        button->setLabel(localized(button->label()));
    }
    addChildWithResize(_txtTitle, {Highlight::TITLE});
}

void DefaultTemplate::placeResponses(Responses& entries) {
    // Three entries make the parts RESPONSE_AREA_0 to RESPONSE_AREA_2. A null entry is counted
    // too, so each index matches its part and the gap stays open.
    designer()->splitHorizontal(Highlight::RESPONSE_AREA, entries.size(), _responses.buttonWidth, _responses.gap,
                                {Highlight::RESPONSE_AREA}, _responses.resize, _responses.useRatio);
    for (std::size_t index = entries.size(); index-- > 0;) {
        // A reference, so that the button made below takes the place of its data in the list that
        // respArr() gives.
        Ref<Object>& entry = entries[index];
        if (auto* data = as<IResponseData>(entry)) {
            entry = responseDataToDisplayObject(data);
        }
        // Takes both a button just made and an object that came ready. Null passes through as a
        // gap, and anything else is an error.
        if (auto* control = as<DisplayObject>(entry)) {
            addChildWithResize(control, {GUIDesigner::partName(Highlight::RESPONSE_AREA, index)});
        } else if (entry) {
            throw Error();
        }
    }
    // With one entry only the left is set; with three, the left is entry 0 and the right entry 2.
    // The left stays null if the first entry is not a Button.
    _respLeft = entries.empty() ? nullptr : as<Button>(entries.front());
    _respRight = entries.size() < 2 ? nullptr : as<DisplayObject>(entries.back());
}

void DefaultTemplate::dispose() {
    BaseTemplate::dispose();
    // Lets go of the factory and the entries, and with them of whatever their functions captured.
    _title.factory = nullptr;
    _responses.entries.reset();
    _txtTitle = nullptr;
    _respLeft = nullptr;
    _respRight = nullptr;
}

} // namespace vantor
