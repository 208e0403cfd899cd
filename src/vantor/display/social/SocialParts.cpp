/*
 * Two helpers for the social dialogs: one wraps a picture in a transparent button, the other opens
 * a page and reports a failure to player and caller alike.
 */
#include "vantor/display/social/SocialParts.h"

#include "platform/net/Browser.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

Ref<Button> createIconButton(Texture* picture, double iconScale, double side, const TriggerFunc& onTriggered) {
    const auto button = GUIUtil::createGUIButton(GUIUtil::createImage(picture, true, 1, false, iconScale), {},
                                                 DefaultTheme::TRANSPARENT_SKIN, onTriggered);
    // Fixes the square, whatever size the scaled picture has.
    button->setSize(side, side);
    return button;
}

bool openPageOrAlert(const std::string& url) {
    if (openInBrowser(url)) {
        return true;
    }
    GUIUtil::createAlertNotSupport();
    return false;
}

} // namespace vantor
