#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>

namespace platform {

using DisplayObjectFactory = std::function<Ref<DisplayObject>()>;

/// The layer of dialogs, alerts and bubbles on top of the stage, the newest uppermost.
class PopUpManager {
public:
    /// Makes what lies under a modal pop-up that brings no overlay of its own. Without one nothing shows there.
    static inline DisplayObjectFactory overlayFactory;

    /// A modal pop-up keeps all touches from what lies beneath, under an overlay stretched over the stage.
    /// A centred one stays centred as its size changes. Taking a pop-up off the stage in any way removes it.
    static void addPopUp(DisplayObject* popUp, bool isModal = true, bool isCentered = true,
                         const DisplayObjectFactory& customOverlayFactory = {});
    /// Does nothing for an object that is not a pop-up.
    static void removePopUp(DisplayObject* popUp, bool dispose = false);
    static bool isPopUp(const DisplayObject* object);
    /// Bottom first.
    static std::vector<DisplayObject*> popUps();
    static void centerPopUp(DisplayObject* popUp);
};

} // namespace platform
