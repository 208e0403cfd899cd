#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

/// Pictures are stored finer than they are shown, so they are always filtered. `None` keeps the filter from reaching
/// past a picture's edge into its neighbour, which is what stretched slices need.
enum class Smoothing { None, Bilinear };

/// A quad that shows a texture, tinted by its corner colours.
class Image : public Quad {
public:
    /// A null texture is an `ArgumentError`.
    explicit Image(Texture* texture);

    Texture* texture() const { return _texture; }
    /// The image keeps its size; `readjustSize` takes the new texture's.
    virtual void setTexture(Texture* texture);
    void readjustSize();

    void render(Painter& painter) override;

    Smoothing smoothing = Smoothing::Bilinear;

private:
    Ref<Texture> _texture;
};

} // namespace platform
