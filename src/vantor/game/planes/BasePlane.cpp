/*
 * Shows shape collections on a scrollable, scalable layer and passes `init`, `update` and
 * `destroy` on to them. The list of collections owns them and runs beside the sprite's child list,
 * so adding and removing must change both. A collection is inited when it is added, or with the
 * plane if that comes later.
 */
#include "vantor/game/planes/BasePlane.h"

#include "platform/display/Quad.h"
#include "vantor/display/screens/game/IGameScreen.h"
#include "vantor/game/NearlyOpaque.h"
#include "vantor/game/cycle/CycleUtils.h"
#include "vantor/game/shapes/IShapeCollection.h"

namespace vantor {

int BasePlane::sortOnYFunc(const DisplayObject* a, const DisplayObject* b) {
    // Comparing instead of subtracting keeps small differences: 5.2 against 5.0 gives 1, where a
    // difference cut to int would give 0.
    return (a->y() > b->y()) - (a->y() < b->y());
}

BasePlane::BasePlane(double scale, double hScrollRatio, double vScrollRatio)
    : _hScrollSpeed(hScrollRatio), _vScrollSpeed(vScrollRatio) {
    Sprite::setScale(scale);
    Sprite::setAlpha(NEARLY_OPAQUE);
}

void BasePlane::setShowIn(IGameScreen* screen) {
    _showIn = screen;
}

IShapeCollection* BasePlane::addVisualize(IShapeCollection* collection) {
    if (_isDisposed) {
        throw Error("Never show an object in a disposed plane.");
    }
    if (!collection) {
        return nullptr;
    }
    collection->setDisplayAt(this);
    // Adding a collection again only sets its plane again; it is neither inited nor listed twice.
    if (!holds(_visualizeList, collection)) {
        // It is listed before it is inited, because its `init` asks to be shown here again.
        _visualizeList.emplace_back(collection);
        if (_isInited) {
            collection->init();
        }
        addChild(as<DisplayObject>(collection));
    }
    return collection;
}

IShapeCollection* BasePlane::removeVisualize(IShapeCollection* collection) {
    // A collection that isn't listed here is left alone, so it keeps the plane it is shown in.
    if (collection && swapRemove(_visualizeList, collection)) {
        removeChild(as<DisplayObject>(collection));
        collection->setDisplayAt(nullptr);
    }
    return collection;
}

void BasePlane::addTouchArea(double width, double height, double alpha) {
    const auto area = make<Quad>(width, height);
    area->setAlpha(alpha);
    addChild(area);
}

void BasePlane::clip(double width, double height, double offsetX, double offsetY, double offWidth, double offHeight) {
    // Turns screen units into the plane's own: at x = -100 and scale 2, a width of 800 gives a
    // left edge of 50 and a width of 400. It uses the present position and scale, so call it again
    // when either changes. The scale must not be 0.
    setClipRect(Rectangle{-x() / scale() + orElse(offsetX, 0), -y() / scale() + orElse(offsetY, 0),
                          width / scale() + orElse(offWidth, 0), height / scale() + orElse(offHeight, 0)});
}

IRegistry* BasePlane::registry() const {
    throw Error();
}

void BasePlane::setRegistry(IRegistry*) {
    throw Error();
}

void BasePlane::init() {
    // The flag is never cleared here, so a later call can't bring back a plane that was disposed
    // after its first `init`.
    if (std::exchange(_isInited, true)) {
        return;
    }
    _isDisposed = false;
    _isActivated = true;
    setFilter(nullptr);
    visitBackwards(_visualizeList, [](IShapeCollection* collection) { collection->init(); });
}

bool BasePlane::update() {
    visitForwards(_visualizeList, [](IShapeCollection* collection) {
        if (collection->isActivated()) {
            collection->update();
        }
    });
    return true;
}

bool BasePlane::destroy(bool validateDispose) {
    if (std::exchange(_isDestroy, true)) {
        return false;
    }
    // Marks the plane first, so that `addVisualize` throws from here on.
    dispose();
    removeChildren(0, -1, true);
    visitBackwards(_visualizeList, [=](IShapeCollection* collection) { collection->destroy(validateDispose); });
    _visualizeList.clear();
    // The plane's own `dispose` only sets a flag, so the sprite's has to be called by name.
    Sprite::dispose();
    return true;
}

} // namespace vantor
