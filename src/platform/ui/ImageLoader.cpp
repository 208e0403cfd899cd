#include "platform/ui/ImageLoader.h"

#include "platform/display/Painter.h"
#include "platform/net/WebPicture.h"

#include <algorithm>

namespace platform {

void ImageLoader::onCreated() {
    Control::onCreated();
    _touchArea = TouchArea::Whole;
}

void ImageLoader::setSource(const ImageSource& source) {
    if (!change(_source, source)) {
        return;
    }
    Http::cancel(std::exchange(_transfer, 0));
    const auto* address = std::get_if<std::string>(&_source);
    _texture = address ? nullptr : std::get<Ref<Texture>>(_source);
    if (address && !address->empty()) {
        fetch(*address);
    }
}

void ImageLoader::fetch(const std::string& address) {
    _transfer = Http::send(WebPicture::request(address), this, [this](const HttpResponse& answer) {
        auto picture = WebPicture::decode(answer);
        change(_texture, picture ? Texture::fromBitmap(std::move(*picture)) : nullptr);
        dispatchEventWith(_texture ? Event::COMPLETE : Event::IO_ERROR);
    });
}

void ImageLoader::dispose() {
    Http::cancel(std::exchange(_transfer, 0));
    Control::dispose();
}

Size ImageLoader::measure() {
    if (!_texture) {
        return {};
    }
    const Size natural{_texture->width(), _texture->height()};
    const double fitted = orElse(explicitWidth() / natural.width, explicitHeight() / natural.height);
    const double scale = _maintainAspectRatio ? orElse(fitted, _textureScale) : _textureScale;
    return {natural.width * scale, natural.height * scale};
}

void ImageLoader::layout() {
    if (_image && _image->texture() != _texture) {
        removeChild(std::exchange(_image, nullptr), true);
    }
    if (!_texture) {
        return;
    }
    if (!_image) {
        _image = make<Image>(_texture);
        addChild(_image);
    }
    _image->setColor(_color);
    _image->smoothing = _smoothing;

    Size size = actualSize();
    if (_maintainAspectRatio) {
        const double scale = std::min(size.width / _texture->width(), size.height / _texture->height());
        size = {_texture->width() * scale, _texture->height() * scale};
    }
    const Point corner{(actualWidth() - size.width) / 2, (actualHeight() - size.height) / 2};
    fillArea(_image, {corner.x, corner.y, size.width, size.height});
}

void ImageLoader::render(Painter& painter) {
    if (_snapToPixels && _image) {
        // Only now is it known where the loader lies among the pixels.
        const Point corner{(actualWidth() - _image->width()) / 2, (actualHeight() - _image->height()) / 2};
        const Point pixel = painter.matrix().apply(corner);
        const Point snapped = painter.matrix().inverted().apply(Point{std::round(pixel.x), std::round(pixel.y)});
        _image->setPosition(orElse(snapped.x, corner.x), orElse(snapped.y, corner.y));
    }
    Control::render(painter);
}

} // namespace platform
