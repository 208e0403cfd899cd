/*
 * Reads and writes properties of display objects by name. A table of accessors, each tied to a
 * type and a name, is tried first; a name it does not cover for the object falls back to the
 * object's own numeric properties. Reading and writing share the lookup, so both agree on which
 * names exist.
 */
#include "platform/ui/NamedProperties.h"

#include "platform/core/Error.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/RangeControl.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleButton.h"
#include "platform/ui/ToggleSwitch.h"

#include <algorithm>

namespace platform {

namespace {

// `get` and `set` use the result of the cast unchecked, so they may be called only after
// `appliesTo` has answered true for the same object.
struct Accessor {
    std::string_view name;
    std::function<bool(DisplayObject*)> appliesTo;
    std::function<Value(DisplayObject*)> get;
    std::function<void(DisplayObject*, const Value&)> set;
};

// Wraps typed functions behind one untyped signature. `std::invoke` lets a getter, setter or
// converter be a member pointer, a function or a lambda, and they are captured by value so that
// they outlast this call.
template <class T, class Get, class Set, class Convert>
Accessor accessor(std::string_view name, Get get, Set set, Convert convert) {
    return {name, [](DisplayObject* object) { return as<T>(object) != nullptr; },
            [get](DisplayObject* object) { return Value(std::invoke(get, as<T>(object))); },
            [set, convert](DisplayObject* object, const Value& value) {
                std::invoke(set, as<T>(object), std::invoke(convert, value));
            }};
}

template <class T>
Accessor textOf() {
    return accessor<T>("text", &T::text, &T::setText, &Value::toText);
}

template <class T>
Accessor selectionOf() {
    return accessor<T>("isSelected", &T::isSelected, &T::setIsSelected, &Value::toBool);
}

template <class T>
Accessor smoothingOf() {
    // Only "none" is told apart: any other name sets bilinear, and any other mode reads as
    // "bilinear".
    return accessor<T>(
        "smoothing", [](T* image) { return image->smoothing == Smoothing::None ? "none" : "bilinear"; },
        [](T* image, const std::string& name) {
            image->smoothing = name == "none" ? Smoothing::None : Smoothing::Bilinear;
        },
        &Value::toText);
}

Value sourceOf(ImageLoader* loader) {
    // Wraps whichever alternative the source holds, so text reads back as text and a texture as an
    // object.
    return std::visit([](const auto& source) { return Value(source); }, loader->source());
}

ImageSource toSource(const Value& value) {
    // Anything that is not text is asked for a texture.
    return value.isText() ? ImageSource(value.toText()) : ImageSource(Ref<Texture>(value.object<Texture>()));
}

const Accessor* findAccessor(DisplayObject* object, std::string_view name) {
    // Built at the first call and kept. Several types share a name such as "text", so an entry
    // must match by name and type, and the first match wins. "padding" is lopsided: writing sets
    // every side, while reading answers the top one.
    static const std::vector<Accessor> accessors{
        textOf<TextRenderer>(),
        textOf<Label>(),
        textOf<TextField>(),
        textOf<ScrollText>(),
        selectionOf<ToggleButton>(),
        selectionOf<ToggleSwitch>(),
        smoothingOf<Image>(),
        smoothingOf<PiecedImage>(),
        accessor<Button>("label", &Button::label, &Button::setLabel, &Value::toText),
        accessor<Button>("defaultIcon", &Button::defaultIcon, &Button::setDefaultIcon, &Value::object<DisplayObject>),
        accessor<Button>("gap", &Button::gap, &Button::setGap, &Value::toNumber),
        accessor<SkinnedControl>(
            "padding", &SkinnedControl::paddingTop,
            [](SkinnedControl* control, double all) { control->setPadding(all); }, &Value::toNumber),
        accessor<RangeControl>("value", &RangeControl::value, &RangeControl::setValue, &Value::toNumber),
        accessor<TextRenderer>("wordWrap", &TextRenderer::wordWrap, &TextRenderer::setWordWrap, &Value::toBool),
        accessor<IControl>("isEnabled", &IControl::isEnabled, &IControl::setIsEnabled, &Value::toBool),
        accessor<DisplayObject>("visible", &DisplayObject::visible, &DisplayObject::setVisible, &Value::toBool),
        accessor<DisplayObject>("touchable", &DisplayObject::touchable, &DisplayObject::setTouchable, &Value::toBool),
        accessor<Image>("texture", &Image::texture, &Image::setTexture, &Value::object<Texture>),
        accessor<ImageLoader>("source", sourceOf, &ImageLoader::setSource, toSource),
        accessor<ImageLoader>("color", &ImageLoader::color, &ImageLoader::setColor, &Value::toUint),
    };
    const auto found = std::ranges::find_if(
        accessors, [&](const Accessor& accessor) { return accessor.name == name && accessor.appliesTo(object); });
    // The pointer stays valid because the table is static and does not change once built.
    return found == accessors.end() ? nullptr : &*found;
}

} // namespace

std::optional<Value> namedProperty(DisplayObject* object, std::string_view name) {
    if (const Accessor* accessor = findAccessor(object, name)) {
        return accessor->get(object);
    }
    // The object reports an unknown name by throwing, which becomes an empty result here; other
    // exceptions pass through.
    try {
        return object->property(name);
    } catch (const ArgumentError&) {
        return std::nullopt;
    }
}

// Answers false, with nothing written, when neither the table nor the object knows the name.
bool setNamedProperty(DisplayObject* object, std::string_view name, const Value& value) {
    if (const Accessor* accessor = findAccessor(object, name)) {
        // The entry's converter turns the value into the type that the setter takes.
        accessor->set(object, value);
    } else if (namedProperty(object, name)) {
        // Reached if the property can be read. The test is for presence, not for its value, so a
        // property that is 0 can still be set. Values on this path are converted to numbers.
        object->setProperty(name, value.toNumber());
    } else {
        return false;
    }
    return true;
}

} // namespace platform
