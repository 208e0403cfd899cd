/*
 * Opens the window, feeds its input to the engine and the runtime, and paints the frames.
 * `pumpEvents` takes SDL's queue event by event and `handle` sorts it: mouse and fingers go
 * through `touch` into stage coordinates, keys go to the runtime, text goes to the device.
 * `repaint` and `stageToWindow` both rely on `fitScreenInto`, so what is drawn and what is touched
 * stay aligned. `_isExposed` is shared between the handlers and `repaint`, and asks for a frame
 * even while the engine rests.
 */
#include "platform/device/Window.h"

#include "platform/core/Core.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/Engine.h"
#include "platform/display/Graphics.h"
#include "platform/display/TouchProcessor.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

/// Room for the title bar, which the desktop does not count.
constexpr int DECORATION_HEIGHT = 48;

Weak<Window> currentWindow;

SDL_Window* sdlWindow() {
    return Graphics::current().window();
}

Size windowSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// The largest area of the screen's shape in the middle of `room`.
Rectangle fitScreenInto(Size room) {
    const ScreenInfo& screen = Device::current().screen;
    // The tighter side decides: a 720x1280 screen in a room of 1000x640 gets the scale 0.5, a size
    // of 360x640 and a left edge at (1000 - 360) / 2 = 320. Rounding keeps the area on whole
    // pixels.
    const double scale = std::min(room.width / screen.width, room.height / screen.height);
    const Size size{std::round(screen.width * scale), std::round(screen.height * scale)};
    return {std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2), size.width,
            size.height};
}

void showIcon() {
    try {
        Bitmap icon = Bitmap::load(assetPath("icon.png"));
        // The surface borrows the pixels of `icon`, which must therefore outlive it. SDL keeps its
        // own copy of a window's icon, so the surface can be freed straight afterwards.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                  icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(sdlWindow(), surface);
        SDL_FreeSurface(surface);
    } catch (const IOError& error) {
        trace("[WARNING] {}", error.what());
    }
}

// Names a key by its place on a US keyboard, whatever layout is in use. Each run maps neighbouring
// scancodes to neighbouring codes: C lies two after A, which gives 'A' + 2. Zero needs a run of
// its own because its scancode follows that of 9. Keys outside the table give 0.
std::uint32_t codeAtPosition(SDL_Scancode position) {
    using Key = KeyboardEvent::Key;
    struct Run {
        SDL_Scancode first;
        int length;
        std::uint32_t firstCode;
    };
    constexpr Run runs[] = {
        {SDL_SCANCODE_A, 26, 'A'},
        {SDL_SCANCODE_1, 9, '1'},
        {SDL_SCANCODE_0, 1, '0'},
        {SDL_SCANCODE_F1, 12, Key::F1},
        {SDL_SCANCODE_BACKSPACE, 1, Key::BACKSPACE},
        {SDL_SCANCODE_TAB, 1, Key::TAB},
        {SDL_SCANCODE_RETURN, 1, Key::ENTER},
        {SDL_SCANCODE_KP_ENTER, 1, Key::ENTER},
        {SDL_SCANCODE_LSHIFT, 1, Key::SHIFT},
        {SDL_SCANCODE_RSHIFT, 1, Key::SHIFT},
        {SDL_SCANCODE_LCTRL, 1, Key::CONTROL},
        {SDL_SCANCODE_RCTRL, 1, Key::CONTROL},
        {SDL_SCANCODE_ESCAPE, 1, Key::ESCAPE},
        {SDL_SCANCODE_SPACE, 1, Key::SPACE},
        {SDL_SCANCODE_PAGEUP, 1, Key::PAGE_UP},
        {SDL_SCANCODE_PAGEDOWN, 1, Key::PAGE_DOWN},
        {SDL_SCANCODE_END, 1, Key::END},
        {SDL_SCANCODE_HOME, 1, Key::HOME},
        {SDL_SCANCODE_LEFT, 1, Key::LEFT},
        {SDL_SCANCODE_UP, 1, Key::UP},
        {SDL_SCANCODE_RIGHT, 1, Key::RIGHT},
        {SDL_SCANCODE_DOWN, 1, Key::DOWN},
        {SDL_SCANCODE_DELETE, 1, Key::DELETE},
        {SDL_SCANCODE_AC_BACK, 1, Key::BACK},
    };
    for (const Run& run : runs) {
        if (position >= run.first && position < run.first + run.length) {
            return run.firstCode + (position - run.first);
        }
    }
    return 0;
}

void sendKey(const SDL_KeyboardEvent& key) {
    const std::uint32_t position = codeAtPosition(key.keysym.scancode);
    // Letters follow the player's layout, and other keys their position. On a French keyboard the
    // key where Q sits on a US one gives the code 'A' with the position 'Q', so listeners can
    // choose between the label and the place.
    const bool isLetter = key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z;
    KeyboardEvent event(key.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
                        isLetter ? key.keysym.sym - SDLK_a + 'A' : position);
    event.position = position;
    event.ctrlKey = key.keysym.mod & KMOD_CTRL;
    event.shiftKey = key.keysym.mod & KMOD_SHIFT;
    event.isRepeat = key.repeat;
    Runtime::current().dispatchGuarded(event);
}

Engine* runningEngine() {
    Engine* engine = Engine::current();
    // An engine that exists but has not started counts as none, so touches and wheel turns that
    // arrive before the start are dropped.
    return engine && engine->isStarted() ? engine : nullptr;
}

} // namespace

Window::Window() {
    // Fingers and the mouse are told apart here, so neither should pass for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, Device::current().appName.c_str());
    SDL_Window* window = sdlWindow();
    // Without a desktop SDL falls back on a window that nobody can see, which is only of use to those who ask for it.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw IOError("There is no display to open a window on.");
    }
    currentWindow = this;

    // These values stay in force if SDL cannot tell the usable bounds, since their result is not
    // checked.
    SDL_Rect desktop{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop);
    const Rectangle area =
        fitScreenInto({static_cast<double>(desktop.w), static_cast<double>(desktop.h - DECORATION_HEIGHT)});
    SDL_SetWindowTitle(window, Device::current().appName.c_str());
    SDL_SetWindowMinimumSize(window, 180, 180);
    SDL_SetWindowSize(window, toInt32(area.width), toInt32(area.height));
    // SDL places the inside of a window, not its frame. Of the 48 pixels held back from the
    // height, 36 go above the window for the title bar and 12 remain below.
    SDL_SetWindowPosition(window, desktop.x + toInt32(area.x), desktop.y + toInt32(area.y) + DECORATION_HEIGHT * 3 / 4);
    showIcon();
    SDL_ShowWindow(window);
    // An input method would otherwise swallow the lanes' keys.
    SDL_StopTextInput();
}

Window* Window::current() {
    return currentWindow;
}

bool Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            // Events still queued behind the quit are left unhandled.
            return false;
        }
        guarded([&] { handle(event); });
    }
    return true;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_MOUSEMOTION:
        // Kept because the wheel case below uses the last known place of the mouse.
        _mouse = {static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)};
        touch(TouchProcessor::MOUSE, TouchPhase::Moved, _mouse);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        _mouse = {static_cast<double>(event.button.x), static_cast<double>(event.button.y)};
        // Other buttons update the position but make no touch.
        if (event.button.button == SDL_BUTTON_LEFT) {
            touch(TouchProcessor::MOUSE, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                  _mouse);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (const Engine* engine = runningEngine()) {
            engine->touches().turnWheel(stageToWindow().inverted().apply(_mouse), event.wheel.preciseY);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        sendKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Device::current().dispatchEventWith(Device::TEXT_INPUT, false, event.text.text);
        break;
    case SDL_TEXTEDITING:
        Device::current().dispatchEventWith(Device::TEXT_EDITING, false, event.edit.text);
        break;
    case SDL_RENDER_DEVICE_RESET:
        // The textures' content is lost along with the render device, so they must be forgotten
        // before the next frame. The flag makes sure that this frame comes even in the background.
        Graphics::current().forgetTextures();
        _isExposed = true;
        break;
    default:
        break;
    }
}

void Window::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        Runtime::current().setActive(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Runtime::current().setActive(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // A restored window need not have the focus. An app that was active stays so; otherwise it
        // becomes active only if the keyboard is already on this window.
        Runtime::current().setActive(Runtime::current().isActive() || SDL_GetKeyboardFocus() == sdlWindow());
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // With no button held, the mouse is moved to a point outside the window, so it does not
        // linger over the last object. During a drag the touch keeps its last place.
        if (SDL_GetMouseState(nullptr, nullptr) == 0) {
            touch(TouchProcessor::MOUSE, TouchPhase::Moved, {-1, -1});
        }
        break;
    default:
        break;
    }
    // Reached by every kind of window event, also those without a case above, since each may have
    // spoiled what the window shows.
    _isExposed = true;
}

void Window::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return; // A touch pad, which moves the mouse as well.
    }
    // Looks for the smallest identifier above the mouse's that no finger holds. If two fingers
    // hold the first two and the first one lifts, the next finger down gets the first identifier
    // again.
    int freeId = TouchProcessor::MOUSE + 1;
    while (std::ranges::any_of(_fingers, [&](const auto& known) { return known.second == freeId; })) {
        ++freeId;
    }
    // A finger that is already known keeps its identifier; `freeId` is used only for a new one.
    const auto known = _fingers.try_emplace({finger.touchId, finger.fingerId}, freeId).first;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL reports fingers as fractions of the window, from 0 to 1: 0.5 in a window 360 wide is
    // 180.
    touch(known->second, phase, {finger.x * windowSize().width, finger.y * windowSize().height});
    if (phase == TouchPhase::Ended) {
        // Must follow the touch above, which reads the identifier through `known`.
        _fingers.erase(known);
    }
}

void Window::touch(int id, TouchPhase phase, Point windowPoint) const {
    if (const Engine* engine = runningEngine()) {
        engine->touches().enqueue(id, phase, stageToWindow().inverted().apply(windowPoint));
    }
}

void Window::repaint() {
    // The exchange stands first so that the flag is cleared on every call; behind the other tests
    // it would be skipped by the short circuit and cause a needless frame later. Without an engine
    // there is always a frame, as the native stage may be all there is to show. The fit uses the
    // output's size because `paint` works in the surface's pixels.
    if (std::exchange(_isExposed, false) || !Engine::current() || runningEngine()) {
        Graphics& graphics = Graphics::current();
        graphics.present(Display::current().paint(fitScreenInto(graphics.outputSize())));
    }
}

bool Window::confirm(const std::string& question) const {
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
                                                {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, sdlWindow(), Device::current().appName.c_str(),
                                 question.c_str(),           2,           buttons};
    int pressed = 0;
    // Blocks until the player answers. A box that fails to open, or is closed without a button,
    // counts as a refusal.
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == 1;
}

Matrix Window::stageToWindow() const {
    // In a window of 400x640, a 720x1280 screen gets the scale 0.5 and a left edge at 20, so the
    // screen's point (100, 200) lies at (70, 100). An engine adds its own step from stage to
    // screen in front. Input takes the inverse of the result.
    const Rectangle area = fitScreenInto(windowSize());
    const double scale = area.width / Device::current().screen.width;
    const Matrix screenToWindow{.a = scale, .d = scale, .tx = area.x, .ty = area.y};
    return Engine::current() ? Engine::current()->stageToScreen().then(screenToWindow) : screenToWindow;
}

} // namespace platform
