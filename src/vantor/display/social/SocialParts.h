#pragma once

#include "vantor/display/GUIUtil.h"
#include "vantor/display/theme/AtlasPicture.h"

/// Small things that the social dialogs share.
namespace vantor {

/// Inside a field for a message.
inline constexpr double MESSAGE_PADDING = 10;

/// A square button that is nothing but its picture.
Ref<Button> createIconButton(Texture* picture, double iconScale, double side, const TriggerFunc& onTriggered);

/// Opens a page in the system browser. If that fails, as it does for a service that is off, an alert tells the player.
bool openPageOrAlert(const std::string& url);

} // namespace vantor
