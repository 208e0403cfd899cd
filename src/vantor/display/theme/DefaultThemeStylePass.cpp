// What all of the theme's initializers share: reading a control's tokens, and making skins at the theme's scale.
#include "platform/audio/Sound.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/NamedProperties.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/StyledImage.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/sound/SoundManager.h"

namespace vantor {

namespace {

// Turns a control's style names into fonts, icons, properties and handlers, and builds scaled
// skins. Properties meant for skins come from _displayObjectPropertyList, those for the control
// itself from _displayObjectStyleList. A control's skins are prepared through
// displayObjectPropertiesInitializer, while displayObjectInitializer walks the names, passes them
// to applyFontFormat or applyToken, and closes with finishStylePass. The order of names matters:
// IS_SCALED affects only the tokens after it, though the closing step sees it wherever it stands.
// A property that does not fit is traced as a warning and skipped.
void warnNotApplied(std::string_view what) {
    trace("[WARNING] DisplayObject not apply theme style property: {}", what);
}

// With up U and an unselected down D, D becomes the default value and U the Down value. The up
// value is saved first because the loop overwrites defaultValue. A selector without Down skins
// stays as it was.
void swapUpAndDown(SkinSelector& selector) {
    const auto up = selector.defaultValue;
    for (const bool isSelected : {false, true}) {
        if (const auto down = selector.get(ControlState::Down, isSelected)) {
            selector.set(ControlState::Down, isSelected, up);
            selector.defaultValue = down;
        }
    }
}

/// Answers false for a control that cannot have rows of different sizes.
bool useVariableItemDimensions(IControl* control) {
    const auto* list = as<List>(control);
    auto* layout = list ? as<LinearLayout>(list->itemLayout()) : nullptr;
    if (layout) {
        layout->hasVariableItemDimensions = true;
    }
    // A List that has no layout yet also answers true, although nothing was set on it. A List with
    // a layout that is not linear answers false, which makes the caller warn.
    return layout || (list && !list->itemLayout());
}

} // namespace

// Merges properties into the selector rather than into a skin, because the selector makes its
// skins later. They replace defaults of the same name, such as the width from skinProperties, and
// a later style name wins over an earlier one.
void DefaultTheme::displayObjectPropertiesInitializer(IControl* control, SkinSelector& selector) {
    // A skin of the kind that the selector makes tells which properties its skins take.
    Ref<DisplayObject> sample;
    for (const std::string& name : control->styleNameList()) {
        if (name == INVERT_SKIN) {
            swapUpAndDown(selector);
        } else if (const auto list = _displayObjectPropertyList.find(name); list != _displayObjectPropertyList.end()) {
            // Made at most once, and only when a style name has properties to check.
            if (!sample) {
                sample = selector.select(ControlState::Up, false, nullptr);
            }
            for (const auto& [propertyName, value] : list->second) {
                // If the selector yields no sample there is nothing to check against, and the
                // property is taken over unchecked.
                if (sample && !namedProperty(sample, propertyName)) {
                    warnNotApplied(name + " " + propertyName);
                } else {
                    selector.properties[propertyName] = value;
                }
            }
        }
    }
}

// The variant for a skin that already exists: properties are written to it at once, so sizes and
// scales set beforehand can be overridden.
void DefaultTheme::displayObjectPropertiesInitializer(IControl* control, DisplayObject* skin) {
    for (const std::string& name : control->styleNameList()) {
        writeProperties(_displayObjectPropertyList, name, skin);
    }
}

void DefaultTheme::writeProperties(const PropertyLists& lists, const std::string& styleName, DisplayObject* target) {
    // A style name without a list is passed over silently, since names that mean something
    // elsewhere also arrive here.
    if (const auto list = lists.find(styleName); list != lists.end()) {
        for (const auto& [propertyName, value] : list->second) {
            if (!setNamedProperty(target, propertyName, value)) {
                warnNotApplied(styleName + " " + propertyName);
            }
        }
    }
}

// With a parent, the style names and the flags for disabled fonts and muted clicks are read from
// the parent, but fonts, tokens and handlers go to the control.
void DefaultTheme::displayObjectInitializer(IControl* control, IControl* parent) {
    IControl* source = parent ? parent : control;
    const FontsManager* fonts = FontsManager::CurrentManager();
    bool isScaled = false;
    // Walks a copy, so that a change to the names during the pass cannot upset the loop.
    for (const std::string& name : StyleNameList(source->styleNameList())) {
        // Fonts are looked up first: a name that has a font format is not tried as IS_SCALED or as
        // a token. Without a current FontsManager, names go straight to those checks.
        if (const ControlFontFormat* style = fonts ? fonts->getControlFontFormat(name) : nullptr) {
            applyFontFormat(control, style, source, usesBitmapFont());
        } else if (name == IS_SCALED) {
            isScaled = true;
        } else {
            applyToken(control, name, isScaled);
        }
    }
    finishStylePass(control, isScaled, !source->styleNameList().contains(MUTE_SOUND_CLICK));
}

void DefaultTheme::applyToken(IControl* control, const std::string& styleName, bool isScaled) {
    auto* button = as<Button>(control);
    if (styleName == LIST_LAYOUT_VARIABLE_ITEM_DIMENSION) {
        if (!useVariableItemDimensions(control)) {
            warnNotApplied(styleName);
        }
    } else if (styleName == INTERNAL_HAS_DEFAULT_ICON) {
        // An icon set earlier stays, whereas the selected icon below is replaced each time.
        if (button && !button->defaultIcon()) {
            button->setDefaultIcon(GUIUtil::createImage(dropDownArrowTexture, isScaled));
        }
    } else if (styleName == INTERNAL_HAS_DEFAULT_SELECTED_ICON) {
        if (button) {
            const Ref<ImageLoader> icon = imageLoaderFactory(isScaled)();
            icon->setTexture(pickerListItemSelectedIconTexture);
            icon->setSnapToPixels(true);
            button->setDefaultSelectedIcon(icon);
        }
    } else {
        writeProperties(_displayObjectStyleList, styleName, as<DisplayObject>(control));
    }
}

void DefaultTheme::finishStylePass(IControl* control, bool isScaled, bool hasClickSound) {
    if (auto* button = as<Button>(control)) {
        if (hasClickSound) {
            button->addEventListener(Event::TRIGGERED, this, &DefaultTheme::playClickSoundHandler);
        }
        // Touchability is read once, at styling time; a button made touchable later gets no
        // feedback from this pass.
        if (button->touchable()) {
            button->addEventListener(TouchEvent::TOUCH, this, &DefaultTheme::feedbackHandler);
        }
    }
    // At most one branch runs. A row that already has an icon factory falls through to the other
    // checks, and existing factories are not replaced.
    if (auto* row = as<ItemRenderer>(control); row && !row->iconLoaderFactory) {
        row->iconLoaderFactory = imageLoaderFactory(isScaled);
    } else if (auto* image = as<ScaledImage>(control); image && isScaled) {
        image->setScale(SCALE_ICON);
    } else if (auto* header = as<GroupHeaderRenderer>(control); header && !header->contentLoaderFactory) {
        header->contentLoaderFactory = imageLoaderFactory(isScaled);
    }
}

// The returned factory may run long after this call, so it holds a Ref to the theme and its own
// copy of isScaled.
ImageLoaderFactory DefaultTheme::imageLoaderFactory(bool isScaled) {
    return [theme = Ref<DefaultTheme>(this), isScaled] {
        return isScaled ? theme->scaledImageLoaderFactory() : theme->unscaledImageLoaderFactory();
    };
}

const ControlFontFormat* DefaultTheme::getControlFontFormat(IControl* control) const {
    const FontsManager* fonts = FontsManager::CurrentManager();
    return fonts ? fonts->searchControlFontFormat(control) : nullptr;
}

void DefaultTheme::applyFontFormat(IControl* text, const ControlFontFormat* style, IControl* flagged,
                                   bool useBitmapFont) {
    if (const FontsManager* fonts = FontsManager::CurrentManager()) {
        fonts->fontFormatInitializer(text, flagged->styleNameList().contains(IGNORE_DISABLED_FONT_FORMAT),
                                     useBitmapFont, style);
    }
}

// Moving the pivot shifts the drawing the opposite way: hovering lifts a button by 1 up and left,
// but a row only upwards, and a press moves either by 1 down and right. An ended or absent touch
// restores the default point, and the remaining phases leave the current shift alone.
void DefaultTheme::feedbackHandler(TouchEvent& event) {
    auto* control = as<DisplayObject>(event.currentTarget);
    const Touch* touch = event.getTouch(control);
    Point pivot;
    if (touch && touch->phase == TouchPhase::Hover) {
        pivot = {as<ItemRenderer>(control) ? 0.0 : 1.0, 1};
    } else if (touch && touch->phase == TouchPhase::Began) {
        pivot = {-1, -1};
    } else if (touch && touch->phase != TouchPhase::Ended) {
        return;
    }
    control->setPivotX(pivot.x);
    control->setPivotY(pivot.y);
}

void DefaultTheme::playClickSoundHandler(Event&) {
    if (soundClick) {
        SoundManager::currentManager()->playSoundOnTrack(SoundTrack::NORMAL_SFX_TRACK, soundClick);
    }
}

// The selector is taken by value, so the style names' properties are merged into this copy before
// it is moved into the control.
void DefaultTheme::setSkins(SkinnedControl* control, SkinSelector selector) {
    displayObjectPropertiesInitializer(control, selector);
    control->setSkinSelector(std::move(selector));
}

SkinProperties DefaultTheme::defaultButtonSkinSelectorProperties() const {
    SkinProperties properties = skinProperties(66, 66);
    properties["smoothing"] = "none";
    return properties;
}

SkinProperties DefaultTheme::skinProperties(double width, double height) {
    return {{"width", width * SCALE}, {"height", height * SCALE}, {"textureScale", SCALE}};
}

Ref<Scale9Image> DefaultTheme::createSkin(const Scale9Textures& textures, double width, double height) {
    Ref<Scale9Image> skin = make<Scale9Image>(textures, SCALE);
    skin->setSize(width * SCALE, height * SCALE);
    return skin;
}

// Covers up, selected and unselected down. Callers add further states, as setRowSkins does for
// Disabled, before passing the result to setSkins.
SkinSelector DefaultTheme::selectableSkins(const Scale9Textures& up, const Scale9Textures& selected,
                                           const Scale9Textures& down) {
    SkinSelector skins;
    skins.defaultValue = up;
    skins.defaultSelectedValue = selected;
    skins.set(ControlState::Down, false, down);
    skins.properties = skinProperties(88, 88);
    return skins;
}

Insets DefaultTheme::scaled(const Insets& insets) {
    return {insets.top * SCALE, insets.right * SCALE, insets.bottom * SCALE, insets.left * SCALE};
}

Size DefaultTheme::scaledSquare(double side) {
    return {side * SCALE, side * SCALE};
}

void DefaultTheme::setMinSquare(Control* control, double side) {
    control->setMinSize(side * SCALE, side * SCALE);
}

// Treats 0 and NaN as not set, so a deliberate 0 cannot be told apart: ifUnset(0, 10) gives 10 and
// ifUnset(3, 10) gives 3.
double DefaultTheme::ifUnset(double current, double value) {
    return current == 0 || std::isnan(current) ? value : current;
}

// Decides side by side, so a control with only its left padding set keeps that and gets the other
// three. The fallback values must already be scaled.
void DefaultTheme::fillUnsetPadding(SkinnedControl* control, const Insets& padding) {
    const Insets& own = control->padding();
    control->setPadding({ifUnset(own.top, padding.top), ifUnset(own.right, padding.right),
                         ifUnset(own.bottom, padding.bottom), ifUnset(own.left, padding.left)});
}

void DefaultTheme::setDisabledIcon(Button* button) {
    if (defaultDisabledIconTextures) {
        // The disabled icon follows the scaling of the default icon that is present at this
        // moment.
        const bool isScaled = as<ScaledImage>(button->defaultIcon()) != nullptr;
        button->setIconFor(ControlState::Disabled, false, GUIUtil::createImage(defaultDisabledIconTextures, isScaled));
    }
}

void DefaultTheme::setScrollerStyles(Scroller* scroller) {
    scroller->setScrollBarFactory(scrollBarFactory);
}

// Empty so that a style name can be registered without giving a look; the style table uses it for
// slider tracks and for the list of a picker.
void DefaultTheme::setNothingStyles(IControl*) {}

} // namespace vantor
