/*
 * Connects a list row with its label, icon and accessory control, in both directions. Values from
 * the row are written into the accessory by refreshAccessory, and events from the accessory go to
 * the functions registered with setAccessoryEvent. A flag shared by the two paths keeps a write
 * from being taken for input. Before each arrangement of the content, the accessory is given its
 * size.
 */
#include "vantor/display/renderers/RowRenderer.h"

#include "platform/core/ScopeExit.h"
#include "platform/ui/NamedProperties.h"

namespace vantor {

RowRenderer::RowRenderer() {
    labelFunction = [](Object* item) {
        const auto* data = as<IResponseData>(item);
        return data ? data->label() : std::string();
    };
    iconSourceFunction = [](Object* item) {
        const auto* data = as<IResponseData>(item);
        return ImageSource(Ref<Texture>(data ? data->texture() : nullptr));
    };
    accessoryFunction = [](Object* item) {
        auto* data = as<IListItemData>(item);
        return data && data->accessoryFactory() ? data->accessoryFactory()(data) : nullptr;
    };
}

// Types have to be registered before the accessory arrives, because replaceAccessory attaches
// listeners only for those it finds then. A second function for the same type throws.
void RowRenderer::setAccessoryEvent(const std::string& type, AccessoryEventFunc function) {
    if (!_accessoryEvents.emplace(type, std::move(function)).second) {
        throw Error();
    }
}

void RowRenderer::replaceAccessory(DisplayObject* next) {
    for (const auto& [type, function] : _accessoryEvents) {
        if (accessory()) {
            accessory()->removeEventListener(type, this, &RowRenderer::accessoryEventHandler);
        }
        if (next) {
            next->addEventListener(type, this, &RowRenderer::accessoryEventHandler);
        }
    }
    // The base class goes last, so that accessory() still returns the old object while its
    // listeners are removed.
    ItemRenderer::replaceAccessory(next);
}

void RowRenderer::accessoryEventHandler(Event& event) {
    if (!_isWritingAccessory) {
        // The lookup needs no end check: listeners are added only for types in this map, and
        // entries are not removed.
        _accessoryEvents.find(event.type)->second(this, accessory());
    }
}

void RowRenderer::refreshAccessory() {
    ItemRenderer::refreshAccessory();
    if (accessory() && row()) {
        _isWritingAccessory = true;
        // The flag is cleared even when the property setter throws; otherwise later input would be
        // ignored.
        const ScopeExit done([this] { _isWritingAccessory = false; });
        updateAccessory();
    }
}

void RowRenderer::updateAccessory() {
    const std::string property = row()->accessoryPropertyName();
    if (property.empty()) {
        return;
    }
    // An equal value is not written again, which spares the accessory a needless change.
    if (const Value value = row()->accessoryPropertyValue(); namedProperty(accessory(), property) != value) {
        setNamedProperty(accessory(), property, value);
    }
}

Button::Cluster RowRenderer::arrangeContent(Size room, Size spread) {
    // Sizes are set first, so that the base class arranges the accessory with its new size.
    sizeParts(room);
    return ItemRenderer::arrangeContent(room, spread);
}

void RowRenderer::sizeParts(Size room) {
    if (!accessory()) {
        return;
    }
    if (!std::isnan(_accessoryWidth)) {
        accessory()->setWidth(_accessoryWidth);
    }
    // A set height wins. Without one, an accessory at the side of a row with 60 of room becomes 60
    // high, and in other positions the height stays NaN.
    const double height = orElse(_accessoryHeight, isSideways(accessoryPosition()) ? room.height : NaN);
    if (std::isfinite(height)) {
        accessory()->setHeight(height);
    } else if (as<Control>(accessory())) {
        // An earlier layout may have stretched it.
        accessory()->setHeight(NaN);
    }
}

SimpleGroupedListItemRenderer* SimpleGroupedListItemRenderer::setAccessarySize(double accessoryWidth,
                                                                               double accessoryHeight) {
    change(_accessoryWidth, accessoryWidth);
    change(_accessoryHeight, accessoryHeight);
    return this;
}

void SimpleGroupedListItemRenderer::commitData() {
    // Without a row the renderer keeps its last enabled state.
    if (row()) {
        setIsEnabled(row()->isEnabled());
    }
    RowRenderer::commitData();
}

} // namespace vantor
