#pragma once

#include <functional>
#include <string>

namespace platform {

/// Shows a page in the system browser and says whether the browser was launched. Anything but a well-formed http(s)
/// address is refused, so that a link from outside cannot start another program or open a file.
bool openInBrowser(const std::string& url);

/// What launches the browser with an address that has been accepted.
using BrowserOpener = std::function<bool(const std::string& url)>;

/// Replaces the desktop's opener; an empty function brings it back.
void setBrowserOpener(BrowserOpener opener);

} // namespace platform
