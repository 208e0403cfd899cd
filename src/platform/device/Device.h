#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The screen that the window presents.
struct ScreenInfo {
    int width = 720;
    int height = 1280;
    double dpi = 320;
};

/// Facts about the device and the app, and the small services of the desktop. A test may change the facts.
class Device : public EventDispatcher {
public:
    /// Typed text, between `startTextInput` and `stopTextInput`; the data is the text.
    static constexpr const char* TEXT_INPUT = "textInput";
    /// The input method's unfinished text has changed; the data is all of it, empty when it ends.
    static constexpr const char* TEXT_EDITING = "textEditing";

    static Device& current();

    /// Whether the screen's longer side measures five inches or more.
    bool isTablet() const;
    /// The graphics driver's description; it holds "software" when there is no GPU.
    std::string driverInfo() const;

    std::string clipboardText() const;
    void setClipboardText(const std::string& text);
    /// `caret`, in stage units, is where the input method should open its window.
    void startTextInput(const Rectangle& caret);
    void stopTextInput();
    bool isTextInputActive() const { return _isTextInputActive; }

    bool keepsScreenAwake() const { return _keepsScreenAwake; }
    void setKeepsScreenAwake(bool keepsAwake);

    /// Asks the player whether to save a file in the app's folder under `name`, and does so.
    void offerToSave(const std::string& name, const Bytes& content);

    ScreenInfo screen;
    std::string os;
    std::string manufacturer = "Cadenzo Linux";
    /// "en", "de", ...; Chinese is "zh-CN" or "zh-TW".
    std::string language;
    std::string runtimeVersion;
    std::string appID = "com.fernlantern.cadenzo";
    std::string appName = "Cadenzo";
    std::string appVersion;
    bool hasPhysicalKeyboard = true;
    /// The page that holds the app, in a web build.
    std::optional<std::string> pageAddress;

private:
    Device();

    /// Stands in for the desktop's while there is no window.
    std::string _clipboard;
    bool _isTextInputActive = false;
    bool _keepsScreenAwake = false;
};

} // namespace platform
