#pragma once

#include "platform/ui/SlicedImage.h"
#include "platform/ui/StateValues.h"

#include <variant>

namespace platform {

/// Named values that are written onto a skin: "width", "height", "textureScale", "smoothing", "color", "alpha", ...
using SkinProperties = Value::Map;

/// Picks the picture of a skin or icon by its control's state, and makes the display object that shows it.
class SkinSelector : public StateValues<std::variant<Ref<Texture>, Scale9Textures>> {
public:
    /// Written onto every display object that it makes; those that the object lacks are left out.
    SkinProperties properties;

    /// The display object for a state: `previous` with another picture if that is possible, else a new one.
    Ref<DisplayObject> select(ControlState state, bool isSelected, DisplayObject* previous) const;
};

/// What a control shows in one role (its skin, or its icon): display objects given by state, or else, and
/// before them, what a selector makes.
class StateImages {
public:
    StateValues<Ref<DisplayObject>> given;

    /// An entry for `given`: none for a null pointer.
    static std::optional<Ref<DisplayObject>> entry(DisplayObject* object);

    const std::optional<SkinSelector>& selector() const { return _selector; }
    void setSelector(std::optional<SkinSelector> selector);
    DisplayObject* select(ControlState state, bool isSelected);

private:
    std::optional<SkinSelector> _selector;
    Ref<DisplayObject> _made;
};

/// A skin that takes touches and shows nothing.
Ref<DisplayObject> makeInvisibleSkin();

} // namespace platform
