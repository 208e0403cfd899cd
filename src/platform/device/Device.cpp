/*
 * Gathers facts about the system once, when `current` is first called, and wraps the desktop
 * services of SDL. The services look for a window first: without one, they keep their state in the
 * object and leave SDL alone, so the clipboard and the text input flag work there too.
 * `offerToSave` writes into the runtime's data folder, which must be configured by then.
 */
#include "platform/device/Device.h"

#include "platform/core/Core.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/device/Window.h"
#include "platform/display/Graphics.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace platform {
namespace {

std::string systemLanguage() {
    // The first variable that is set and not empty decides, in the order of precedence that POSIX
    // gives them. "de_DE.UTF-8" gives "de", "zh_HK.UTF-8" gives "zh-TW" and "C.UTF-8" gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (locale.starts_with("zh")) {
            return contains(locale, "_TW") || contains(locale, "_HK") || contains(locale, "_MO") ? "zh-TW" : "zh-CN";
        }
        if (!locale.empty()) {
            const std::string code = locale.substr(0, locale.find_first_of("_.@"));
            return code == "C" || code == "POSIX" ? "en" : code;
        }
    }
    return "en";
}

} // namespace

Device& Device::current() {
    // It is never deleted, so it can still be used while other static objects are destroyed.
    static auto* device = new Device();
    return *device;
}

Device::Device() : language(systemLanguage()), appVersion(CADENZO_VERSION) {
    utsname system{};
    uname(&system);
    os = std::string(system.sysname) + " " + system.release;
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    runtimeVersion = fmt::format("SDL {}.{}.{}", sdl.major, sdl.minor, sdl.patch);
}

bool Device::isTablet() const {
    // The default 1280 pixels at 320 dpi make 4 inches, which is no tablet; 1600 pixels would make
    // 5 and count as one.
    return std::max(screen.width, screen.height) / screen.dpi >= 5;
}

std::string Device::driverInfo() const {
    return Graphics::isOpen() ? Graphics::current().driverInfo() : "none";
}

std::string Device::clipboardText() const {
    if (!Window::current()) {
        return _clipboard;
    }
    // SDL allocates the text and leaves freeing it to the caller.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    // Another program may have put malformed bytes there, which become U+FFFD.
    return toValidUtf8(text.get());
}

void Device::setClipboardText(const std::string& text) {
    _clipboard = text;
    if (Window::current()) {
        SDL_SetClipboardText(text.c_str());
    }
}

void Device::startTextInput(const Rectangle& caret) {
    _isTextInputActive = true;
    if (const Window* window = Window::current()) {
        // SDL expects window coordinates, while the caret comes in stage units. The place is set
        // before input starts, so the input method knows it from the outset.
        const Rectangle place = window->stageToWindow().apply(caret);
        SDL_Rect rect{toInt32(place.x), toInt32(place.y), toInt32(place.width), toInt32(place.height)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }
}

void Device::stopTextInput() {
    _isTextInputActive = false;
    if (Window::current()) {
        SDL_StopTextInput();
    }
}

void Device::setKeepsScreenAwake(bool keepsAwake) {
    _keepsScreenAwake = keepsAwake;
    if (Window::current()) {
        keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void Device::offerToSave(const std::string& name, const Bytes& content) {
    // Folders in the name are dropped: "a/b.txt" is written as "b.txt".
    const auto file = Runtime::current().dataFolder() / std::filesystem::path(name).filename();
    // Without a window nobody can be asked, and the file is written at once. A refusal ends
    // quietly, without an error.
    if (Window::current() && !Window::current()->confirm("Save " + file.string() + "?")) {
        return;
    }
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the test brings out errors such as a full disk, which the stream's
    // destructor would swallow.
    if (!stream.write(reinterpret_cast<const char*>(content.data()), std::ssize(content)).flush()) {
        throw IOError("Cannot write " + file.string());
    }
}

} // namespace platform
