#pragma once

#include "platform/display/Painter.h"

#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

/// The graphics device and the window that it draws to. The window stays hidden until somebody shows it.
class Graphics {
public:
    /// Opens the device at first use; without one it raises an `IOError`.
    static Graphics& current();
    static bool isOpen();

    SDL_Window* window() const { return _window; }
    /// The window's size in real pixels.
    Size outputSize() const;
    const std::string& driverInfo() const { return _driverInfo; }

    void present(const DrawList& list);
    /// What the list leaves undrawn is transparent.
    Bitmap renderToBitmap(const DrawList& list, int width, int height);
    /// The device has lost its textures: each is fetched from its source again when it is next drawn.
    void forgetTextures() { ++_generation; }
    /// Puts a page on the device now instead of when it is first drawn. Null if that fails.
    SDL_Texture* upload(TexturePage& page);

private:
    Graphics();

    void execute(const DrawList& list, std::uint8_t clearAlpha);
    void addMipMaps(SDL_Texture* texture) const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::string _driverInfo;
    bool _isOpenGL = false;
    int _generation = 1;
};

} // namespace platform
