/*
 * Keeps one entry for each pop-up on the stage, which holds its overlay and serves as the owner of
 * its listeners. Leaving the stage by any route fires the listener that calls forget(), so the
 * entry and the overlay go with the pop-up. The entries stand in the order of adding, which is
 * also how the pop-ups are stacked at first.
 */
#include "platform/ui/PopUpManager.h"

#include "platform/display/Engine.h"
#include "platform/ui/Control.h"
#include "platform/ui/SkinSelector.h"

#include <algorithm>

namespace platform {

namespace {

/// One pop-up on the stage, and the owner of the listeners that keep it there.
struct Entry : Object {
    // Weak, so that the list does not keep a pop-up alive.
    Weak<DisplayObject> popUp;
    // Null when the pop-up is not modal.
    Ref<Sprite> overlay;
};

std::vector<Ref<Entry>>& entries() {
    static std::vector<Ref<Entry>> shown;
    return shown;
}

auto findEntry(const DisplayObject* popUp) {
    // The null check keeps a null argument from matching an entry whose pop-up is gone.
    return std::ranges::find_if(entries(), [popUp](const Entry* entry) { return popUp && entry->popUp == popUp; });
}

Ref<Sprite> makeOverlay(const DisplayObjectFactory& factory) {
    Ref<Sprite> overlay = make<Sprite>();
    // The blocker takes the touches even under a look that takes none.
    for (DisplayObject* layer : {makeInvisibleSkin(), factory ? factory() : nullptr}) {
        if (layer) {
            overlay->addChild(layer);
            fillArea(layer, {0, 0, mainStage()->stageWidth(), mainStage()->stageHeight()});
        }
    }
    return overlay;
}

void forget(DisplayObject* popUp) {
    if (const auto found = findEntry(popUp); found != entries().end()) {
        // Holds the entry past its erasure, since it is still needed as listener owner and for its
        // overlay. Erasing first means that a nested call finds nothing.
        const Ref<Entry> entry = *found;
        entries().erase(found);
        popUp->removeEventListeners({}, entry);
        if (entry->overlay) {
            entry->overlay->removeFromParent(true);
        }
    }
}

} // namespace

void PopUpManager::addPopUp(DisplayObject* popUp, bool isModal, bool isCentered,
                            const DisplayObjectFactory& customOverlayFactory) {
    // A pop-up that is added again starts afresh on top, and its old listener is gone before it
    // leaves its parent.
    forget(popUp);
    popUp->removeFromParent();

    const Ref<Entry> entry = make<Entry>();
    entry->popUp = popUp;
    if (isModal) {
        entry->overlay = makeOverlay(customOverlayFactory ? customOverlayFactory : overlayFactory);
        // Added before the pop-up, so it lies beneath it and above everything older.
        mainStage()->addChild(entry->overlay);
    }
    entries().push_back(entry);
    // Entry and listener are in place before the pop-up reaches the stage, so a removal during its
    // arrival is noticed. The isPopUp() test below then skips the centring.
    popUp->addEventListener(Event::REMOVED_FROM_STAGE, entry, [popUp] { forget(popUp); });
    mainStage()->addChild(popUp);
    if (isCentered && isPopUp(popUp)) {
        centerPopUp(popUp);
        popUp->addEventListener(Event::RESIZE, entry, [popUp] { centerPopUp(popUp); });
    }
}

void PopUpManager::removePopUp(DisplayObject* popUp, bool dispose) {
    if (isPopUp(popUp)) {
        forget(popUp);
        popUp->removeFromParent(dispose);
    }
}

bool PopUpManager::isPopUp(const DisplayObject* object) {
    return findEntry(object) != entries().end();
}

std::vector<DisplayObject*> PopUpManager::popUps() {
    std::vector<DisplayObject*> shown;
    for (const Entry* entry : entries()) {
        if (entry->popUp) {
            shown.push_back(entry->popUp);
        }
    }
    return shown;
}

void PopUpManager::centerPopUp(DisplayObject* popUp) {
    const Size size = validatedSize(popUp);
    // Rounded to whole coordinates: a width of 100 on a stage of 401 gives 150.5, hence 151.
    popUp->setPosition(std::round((mainStage()->stageWidth() - size.width) / 2),
                       std::round((mainStage()->stageHeight() - size.height) / 2));
}

} // namespace platform
