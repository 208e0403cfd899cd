#pragma once

#include "platform/display/Image.h"
#include "platform/ui/Placement.h"

#include <vector>

namespace platform {

/// A picture cut into nine, of which the corners keep their size and the rest stretches.
struct Scale9Textures {
    Ref<Texture> texture;
    /// The stretching centre, within the untrimmed picture.
    Rectangle grid;

    bool operator==(const Scale9Textures&) const = default;
};

/// A picture cut into three along one direction, of which the middle stretches.
struct Scale3Textures {
    Ref<Texture> texture;
    double firstRegionSize = 0;
    double secondRegionSize = 0;
    Direction direction = Direction::Horizontal;
};

/// An image put together from pieces of one texture, so that it takes any size without being scaled.
class PiecedImage : public DisplayObject {
public:
    double width() const override;
    double height() const override;
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setSize(double width, double height);

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t value) { _color = value; }
    /// The scale at which the pieces that do not stretch are drawn.
    double textureScale() const { return _textureScale; }
    void setTextureScale(double value);
    Texture* texture() const { return _texture; }

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) override;
    /// Also "color" and "textureScale".
    double property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

    Smoothing smoothing = Smoothing::Bilinear;

protected:
    /// A stretch of the texture along one axis, and where it is drawn.
    struct Span {
        double sourceStart;
        double sourceLength;
        double start;
        double length;
        bool isStretched = false;
    };

    PiecedImage(Texture* texture, double textureScale);

    /// How the texture fills the image along `direction`.
    virtual std::vector<Span> spans(Direction direction) const = 0;
    void setTexture(Texture* texture);
    Size size() const;
    Size textureSize() const { return {_texture->width(), _texture->height()}; }
    /// Two ends drawn at `endScale`, with the `middle` that follows the `first` stretched between them.
    std::vector<Span> threeSpans(Direction direction, double first, double middle, double endScale) const;

private:
    struct Piece {
        Ref<Texture> texture;
        Rectangle area;
        bool isStretched;
    };

    void resize(Size size);
    void cutPieces();

    Ref<Texture> _texture;
    /// Cut when they are first drawn after a change.
    std::vector<Piece> _pieces;
    /// NaN follows the texture.
    Size _size{NaN, NaN};
    double _textureScale;
    std::uint32_t _color = 0xFFFFFF;
};

class Scale9Image : public PiecedImage {
public:
    explicit Scale9Image(const Scale9Textures& textures, double textureScale = 1);

    Scale9Textures textures() const { return {texture(), _grid}; }
    void setTextures(const Scale9Textures& textures);

protected:
    std::vector<Span> spans(Direction direction) const override;

private:
    Rectangle _grid;
};

/// Its ends keep their proportions as the other dimension stretches.
class Scale3Image : public PiecedImage {
public:
    explicit Scale3Image(const Scale3Textures& textures, double textureScale = 1);

protected:
    std::vector<Span> spans(Direction direction) const override;

private:
    Scale3Textures _textures;
};

/// Repeats its texture from the top left, cutting the last row and column short.
class TiledImage : public PiecedImage {
public:
    explicit TiledImage(Texture* texture, double textureScale = 1);

protected:
    std::vector<Span> spans(Direction direction) const override;
};

} // namespace platform
