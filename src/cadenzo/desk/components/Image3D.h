#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace cadenzo {

/// One picture that can be placed in depth: what a note looks like.
class Image3D : public Sprite3D {
public:
    explicit Image3D(Texture* texture) : _image(make<Image>(texture)) {
        _image->setTouchable(false);
        addChild(_image);
    }

    Image* image() const { return _image; }
    Texture* texture() const { return _image->texture(); }
    void setTexture(Texture* texture) { _image->setTexture(texture); }
    std::uint32_t color() const { return _image->color(); }
    void setColor(std::uint32_t color) { _image->setColor(color); }

private:
    Ref<Image> _image;
};

} // namespace cadenzo
