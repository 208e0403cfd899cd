/*
 * Turns a control's state into the display object that shows it. A selector resolves the state to
 * a texture or a nine-part texture, then gives it to the previous object where the kind fits, or
 * makes a new one and writes the properties onto it. StateImages keeps the object last made and
 * offers it for reuse on the next call.
 */
#include "platform/ui/SkinSelector.h"

#include "platform/ui/NamedProperties.h"

namespace platform {

Ref<DisplayObject> SkinSelector::select(ControlState state, bool isSelected, DisplayObject* previous) const {
    const auto picture = resolve(state, isSelected);
    if (!picture) {
        return nullptr;
    }
    Ref<DisplayObject> made;
    if (const auto* textures = std::get_if<Scale9Textures>(&*picture)) {
        if (auto* image = as<Scale9Image>(previous)) {
            // A reused object keeps the properties written when it was made; they are not written
            // again.
            image->setTextures(*textures);
            return image;
        }
        made = make<Scale9Image>(*textures);
    } else {
        Texture* texture = std::get<Ref<Texture>>(*picture);
        if (auto* image = as<Image>(previous)) {
            image->setTexture(texture);
            image->readjustSize();
            return image;
        }
        made = make<Image>(texture);
    }
    // The size comes last, since a scale would change it.
    for (const bool sizeNow : {false, true}) {
        for (const auto& [name, value] : properties) {
            if ((name == "width" || name == "height") == sizeNow) {
                setNamedProperty(made, name, value);
            }
        }
    }
    return made;
}

DisplayObject* StateImages::select(ControlState state, bool isSelected) {
    if (!_selector) {
        return given.resolve(state, isSelected).value_or(nullptr);
    }
    _made = _selector->select(state, isSelected, _made);
    return _made;
}

void StateImages::setSelector(std::optional<SkinSelector> selector) {
    _selector = std::move(selector);
    // The old object bears the old selector's properties, which reuse would carry over, so the
    // next select has to make a new one.
    _made.reset();
}

std::optional<Ref<DisplayObject>> StateImages::entry(DisplayObject* object) {
    return object ? std::optional<Ref<DisplayObject>>(object) : std::nullopt;
}

Ref<DisplayObject> makeInvisibleSkin() {
    Ref<Quad> skin = make<Quad>(1, 1, 0x000000);
    skin->setAlpha(0);
    return skin;
}

} // namespace platform
