#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/Engine.h"
#include "platform/storage/Files.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <sys/utsname.h>

namespace platform {

namespace {

/// Without a window that the player can see, the desktop's services are left alone.
SDL_Window* shownWindow() {
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    return window && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" ? window : nullptr;
}

std::string systemName() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "Linux";
}

std::string systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (locale.starts_with("zh")) {
            return contains(locale, "TW") || contains(locale, "HK") ? "zh-TW" : "zh-CN";
        }
        if (!locale.empty()) {
            return locale.starts_with('C') || locale == "POSIX" ? "en" : locale.substr(0, locale.find_first_of("_.@"));
        }
    }
    return "en";
}

} // namespace

Device& Device::current() {
    // Never destroyed, because controls that outlive every other static still let go of it.
    static auto* device = new Device;
    return *device;
}

Device::Device()
    : os(systemName()), language(systemLanguage()),
      runtimeVersion(fmt::format("SDL {}.{}.{}", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL)),
      appVersion(CADENZO_VERSION) {}

bool Device::isTablet() const {
    constexpr double TABLET_INCHES = 5;
    return std::max(screen.width, screen.height) / screen.dpi >= TABLET_INCHES;
}

std::string Device::driverInfo() const {
    using GetString = const char* (*)(GLenum);
    const bool hasContext = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
    const auto getString = hasContext ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    const char* renderer = getString ? getString(GL_RENDERER) : nullptr;
    if (!renderer) {
        return "software";
    }
    return fmt::format("OpenGL {}{}", renderer, contains(renderer, "pipe") ? " (software)" : "");
}

std::string Device::clipboardText() const {
    if (!shownWindow()) {
        return _clipboard;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return toValidUtf8(text ? text.get() : "");
}

void Device::setClipboardText(const std::string& text) {
    _clipboard = text;
    if (shownWindow()) {
        SDL_SetClipboardText(text.c_str());
    }
}

void Device::startTextInput(const Rectangle& caret) {
    const bool wasActive = std::exchange(_isTextInputActive, true);
    if (SDL_Window* window = shownWindow()) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const Size stage{mainStage()->stageWidth(), mainStage()->stageHeight()};
        const double scale = std::min(width / stage.width, height / stage.height);
        const Rectangle area =
            Matrix{scale, 0, 0, scale, (width - stage.width * scale) / 2, (height - stage.height * scale) / 2}.apply(
                caret);
        const SDL_Rect rectangle{toInt32(area.x), toInt32(area.y), toInt32(area.width), toInt32(area.height)};
        SDL_SetTextInputRect(&rectangle);
    }
    if (!wasActive && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StartTextInput();
    }
}

void Device::stopTextInput() {
    if (std::exchange(_isTextInputActive, false) && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StopTextInput();
    }
}

void Device::setKeepsScreenAwake(bool keepsAwake) {
    _keepsScreenAwake = keepsAwake;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void Device::offerToSave(const std::string& name, const Bytes& content) {
    const std::filesystem::path file = documentPath(name);
    const std::string question = "Save " + file.string() + "?";
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Save"},
                                                {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"}};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, shownWindow(), appName.c_str(), question.c_str(), 2, buttons, nullptr};
    // Where there is nobody to ask, it is saved.
    int answer = 1;
    if (box.window) {
        SDL_ShowMessageBox(&box, &answer);
    }
    if (answer == 1) {
        writeFile(file, std::string(content.begin(), content.end()));
    }
}

} // namespace platform
