/*
 * Shows a texture over the quad's area, which changes size only when `readjustSize` is called.
 */
#include "platform/display/Image.h"

#include "platform/core/Error.h"
#include "platform/display/Painter.h"

namespace platform {

Image::Image(Texture* texture) : Quad(0, 0) {
    // Must come first: it rejects null before `readjustSize` reads the texture's size.
    Image::setTexture(texture);
    readjustSize();
}

void Image::setTexture(Texture* texture) {
    if (!texture) {
        throw ArgumentError("An image needs a texture.");
    }
    _texture = texture;
}

void Image::readjustSize() {
    _area = {0, 0, _texture->width(), _texture->height()};
}

void Image::render(Painter& painter) {
    painter.drawTexture(*_texture, _area, _corners, smoothing);
}

} // namespace platform
