/*
 * Draws lists of triangles with an SDL renderer, either to the window or to a bitmap. Both ways go
 * through `execute`, which clears the target and then, batch by batch, fetches the texture, sets
 * the clip and sends the vertices. A page keeps its device texture together with the generation it
 * was made in. Raising `_generation` therefore makes `upload` build each page again when it is
 * next needed.
 */
#include "platform/display/Graphics.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>

namespace platform {
namespace {

/// Stays open until the process ends, since static owners may hold textures until then.
Graphics* openDevice = nullptr;

// Turns SDL's null result into an `IOError` with SDL's own message, so that a creation call can be
// wrapped where it stands.
template <class T>
T* checked(T* created) {
    if (!created) {
        throw IOError(std::string("Cannot draw: ") + SDL_GetError());
    }
    return created;
}

// Looked up at run time, which needs OpenGL to be loaded already. Callers therefore ask only when
// the renderer is `opengl`.
template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// The texture is destroyed when its last owner lets go. RGBA32 means the bytes lie in the order
// red, green, blue, alpha on every machine, which is how `straightenAlpha` reads them.
std::shared_ptr<SDL_Texture> createTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    return {checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height)), SDL_DestroyTexture};
}

/// Blending onto a transparent target leaves the colours multiplied by their alpha.
void straightenAlpha(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const int alpha = bitmap.pixels[i + 3];
        // Alpha 0 has no colour to recover and 255 needs no change, so both are passed over. A
        // stored 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap at 255 catches channels
        // that rounding left above their alpha.
        for (std::size_t channel = i; alpha > 0 && alpha < 255 && channel < i + 3; ++channel) {
            bitmap.pixels[channel] = std::min(255, bitmap.pixels[channel] * 255 / alpha);
        }
    }
}

} // namespace

Graphics& Graphics::current() {
    if (!openDevice) {
        // If the constructor throws, `openDevice` stays null, so `isOpen` remains false and the
        // next call tries again.
        openDevice = new Graphics();
    }
    return *openDevice;
}

bool Graphics::isOpen() {
    return openDevice != nullptr;
}

Graphics::Graphics() {
    // SDL reads these hints while it starts video and creates the window, renderer and textures,
    // so they have to be set first.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw IOError(std::string("Cannot open a window: ") + SDL_GetError());
    }
    _window = checked(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 360, 640,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    _renderer = checked(SDL_CreateRenderer(_window, -1, 0));
    // Triangles without a texture take their blending from the renderer. Textures carry their own
    // mode, set in `upload`.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    _driverInfo = info.name;
    _isOpenGL = _driverInfo == "opengl";
    if (_isOpenGL) {
        const std::string name =
            reinterpret_cast<const char*>(glFunction<decltype(glGetString)>("glGetString")(GL_RENDERER));
        // Mesa's llvmpipe and softpipe draw on the processor, which the text points out.
        _driverInfo += " " + name + (contains(name, "llvmpipe") || contains(name, "softpipe") ? " (software)" : "");
    }
}

Size Graphics::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Graphics::present(const DrawList& list) {
    execute(list, 255);
    SDL_RenderPresent(_renderer);
}

Bitmap Graphics::renderToBitmap(const DrawList& list, int width, int height) {
    const auto target = createTexture(_renderer, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetRenderTarget(_renderer, target.get());
    // Clearing to transparent black is what leaves the colours multiplied by alpha, as
    // `straightenAlpha` expects. The window is cleared to opaque black instead.
    execute(list, 0);
    Bitmap bitmap(width, height);
    // Reads from the current target, so it must come before the target is set back to the window.
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
    SDL_SetRenderTarget(_renderer, nullptr);
    straightenAlpha(bitmap);
    return bitmap;
}

void Graphics::execute(const DrawList& list, std::uint8_t clearAlpha) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, clearAlpha);
    SDL_RenderClear(_renderer);
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* texture = batch.page ? upload(*batch.page) : nullptr;
        // Without its texture the batch would come out as plain coloured triangles, so it is left
        // out.
        if (batch.page && !texture) {
            continue;
        }
        const SDL_Rect clip{toInt32(batch.clip.x), toInt32(batch.clip.y), toInt32(batch.clip.width),
                            toInt32(batch.clip.height)};
        SDL_RenderSetClipRect(_renderer, &clip);
        // SDL walks the vertices in place: it gets the address of the first position, colour and
        // texture coordinate, and steps by `stride`. This relies on `x, y`, the four colour bytes
        // and `u, v` each lying side by side. There are no indices, so each three vertices make a
        // triangle.
        const DrawList::Vertex& first = list.vertices[batch.firstVertex];
        constexpr int stride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(_renderer, texture, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.red),
                              stride, &first.u, stride, static_cast<int>(batch.vertexCount), nullptr, 0, 0);
    }
}

SDL_Texture* Graphics::upload(TexturePage& page) {
    // The generation is stored before the load is tried. A page that fails is thus not loaded
    // again at every draw, but only after `forgetTextures`.
    if (std::exchange(page.deviceGeneration, _generation) != _generation) {
        page.uploaded = nullptr;
        guarded([&] {
            const Bitmap bitmap = page.source();
            const auto texture = createTexture(_renderer, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
            SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            if (page.hasMipMaps) {
                addMipMaps(texture.get());
            }
            // Assigned last, so that an error in an earlier step leaves the page with null and not
            // with a half-made texture.
            page.uploaded = texture;
        });
    }
    return static_cast<SDL_Texture*>(page.uploaded.get());
}

void Graphics::addMipMaps(SDL_Texture* texture) const {
    // SDL has no mip maps of its own, but lets us add them to its OpenGL texture.
    const auto generate = _isOpenGL ? glFunction<void(GLenum)>("glGenerateMipmap") : nullptr;
    // With another renderer, or if binding fails, the texture simply stays without mip maps.
    if (!generate || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        return;
    }
    const auto setParameter = glFunction<decltype(glTexParameterf)>("glTexParameterf");
    // Two levels are what the atlas's padding allows. The bias trades a little shimmer for sharpness.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.4F);
    // Picks a single level and filters within it. With the bias of -0.4, level 1 takes over below
    // about 0.54 of full size instead of 0.71.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
}

} // namespace platform
