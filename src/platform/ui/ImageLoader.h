#pragma once

#include "platform/display/Image.h"
#include "platform/ui/Control.h"

#include <variant>

namespace platform {

/// A texture, or the address of a picture; nothing is a null texture or an empty address.
using ImageSource = std::variant<Ref<Texture>, std::string>;

class ImageLoader;
using ImageLoaderFactory = std::function<Ref<ImageLoader>()>;

/// A control that shows a texture, or a picture that it fetches. A fetch ends in "complete" or "ioError".
class ImageLoader : public Control {
public:
    /// From `factory`, or else a plain one.
    static Ref<ImageLoader> create(const ImageLoaderFactory& factory) {
        return factory ? factory() : make<ImageLoader>();
    }

    const ImageSource& source() const { return _source; }
    void setSource(const ImageSource& source);
    void setTexture(Texture* texture) { setSource(Ref<Texture>(texture)); }
    /// What it shows now; nothing while an address is loading.
    Texture* texture() const { return _texture; }

    /// A factor on the measured size.
    double textureScale() const { return _textureScale; }
    void setTextureScale(double value) { change(_textureScale, value); }
    /// Fits the picture inside the loader, centred, instead of stretching it. On by default.
    bool maintainAspectRatio() const { return _maintainAspectRatio; }
    void setMaintainAspectRatio(bool value) { change(_maintainAspectRatio, value); }
    bool snapToPixels() const { return _snapToPixels; }
    void setSnapToPixels(bool value) { change(_snapToPixels, value); }
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t value) { change(_color, value); }
    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing value) { change(_smoothing, value); }

    void render(Painter& painter) override;
    void dispose() override;

protected:
    void onCreated() override;
    Size measure() override;
    void layout() override;

private:
    void fetch(const std::string& address);

    ImageSource _source;
    Ref<Texture> _texture;
    Ref<Image> _image;
    std::uint64_t _transfer = 0;
    double _textureScale = 1;
    bool _maintainAspectRatio = true;
    bool _snapToPixels = false;
    std::uint32_t _color = 0xFFFFFF;
    Smoothing _smoothing = Smoothing::Bilinear;
};

} // namespace platform
