/*
 * Draws one texture at any size by cutting it into pieces instead of scaling the whole. Each
 * subclass describes, through spans, how the texture fills one axis; cutPieces crosses the spans
 * of both axes into pieces, and render draws them. The pieces are a cache: a change of texture,
 * size or texture scale empties it, and the next render fills it again.
 */
#include "platform/ui/SlicedImage.h"

#include "platform/core/Error.h"
#include "platform/display/Painter.h"

#include <algorithm>

namespace platform {

PiecedImage::PiecedImage(Texture* texture, double textureScale) : _textureScale(textureScale) {
    setTexture(texture);
}

void PiecedImage::setTexture(Texture* texture) {
    if (!texture) {
        throw ArgumentError("A sliced or tiled image needs a texture.");
    }
    _texture = texture;
    _pieces.clear();
}

Size PiecedImage::size() const {
    // A side that is NaN follows the texture: 100 wide at a texture scale of 0.5 gives 50. A side
    // that was set ignores the texture scale.
    return {orElse(_size.width, _texture->width() * _textureScale),
            orElse(_size.height, _texture->height() * _textureScale)};
}

double PiecedImage::width() const {
    return size().width * std::abs(scaleX());
}

double PiecedImage::height() const {
    return size().height * std::abs(scaleY());
}

void PiecedImage::setWidth(double value) {
    resize({unscaled(value, scaleX()), _size.height});
}

void PiecedImage::setHeight(double value) {
    resize({_size.width, unscaled(value, scaleY())});
}

void PiecedImage::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void PiecedImage::resize(Size size) {
    if (std::exchange(_size, size) != size) {
        _pieces.clear();
    }
}

void PiecedImage::setTextureScale(double value) {
    _textureScale = value;
    _pieces.clear();
}

Rectangle PiecedImage::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rectangle{0, 0, size().width, size().height});
}

void PiecedImage::render(Painter& painter) {
    if (_pieces.empty()) {
        cutPieces();
    }
    for (const Piece& piece : _pieces) {
        // Colour and smoothing are read here and are not part of a piece, so changing them needs
        // no new cut.
        painter.drawTexture(*piece.texture, piece.area, _color, piece.isStretched ? Smoothing::None : smoothing);
    }
}

void PiecedImage::cutPieces() {
    const std::vector<Span> columns = spans(Direction::Horizontal);
    for (const Span& row : spans(Direction::Vertical)) {
        for (const Span& column : columns) {
            const Rectangle source{column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength};
            const Rectangle area{column.start, row.start, column.length, row.length};
            // Spans without length occur, such as a zero-width end or a middle squeezed to
            // nothing; they give no piece.
            if (!source.isEmpty() && !area.isEmpty()) {
                _pieces.push_back({_texture->cut(source), area, row.isStretched || column.isStretched});
            }
        }
    }
}

std::vector<PiecedImage::Span> PiecedImage::threeSpans(Direction direction, double first, double middle,
                                                       double endScale) const {
    const double length = lengthAlong(direction, size());
    const double last = std::max(lengthAlong(direction, textureSize()) - first - middle, 0.0);
    // The ends shrink together where there is no room for both.
    const double scale = first + last > 0 ? std::min(endScale, length / (first + last)) : 0;
    // With a texture of 100, ends of 20 and an endScale of 1, a length of 200 gives ends of 20 and
    // a middle of 160. A length of 30 lowers the scale to 30 / 40 = 0.75: the ends take 15 each
    // and the middle 0.
    return {{0, first, 0, first * scale},
            {first, middle, first * scale, length - (first + last) * scale, true},
            {first + middle, last, length - last * scale, last * scale}};
}

double PiecedImage::property(std::string_view name) const {
    return name == "color" ? _color : name == "textureScale" ? _textureScale : DisplayObject::property(name);
}

void PiecedImage::setProperty(std::string_view name, double value) {
    if (name == "color") {
        setColor(toUint32(value));
    } else if (name == "textureScale") {
        setTextureScale(value);
    } else {
        DisplayObject::setProperty(name, value);
    }
}

Scale9Image::Scale9Image(const Scale9Textures& textures, double textureScale)
    : PiecedImage(textures.texture, textureScale), _grid(textures.grid) {}

void Scale9Image::setTextures(const Scale9Textures& textures) {
    if (textures != this->textures()) {
        // This empties the pieces even if only the grid differs, so they are cut anew with the new
        // grid.
        setTexture(textures.texture);
        _grid = textures.grid;
    }
}

std::vector<PiecedImage::Span> Scale9Image::spans(Direction direction) const {
    return threeSpans(direction, direction == Direction::Horizontal ? _grid.x : _grid.y,
                      lengthAlong(direction, sizeOf(_grid)), textureScale());
}

Scale3Image::Scale3Image(const Scale3Textures& textures, double textureScale)
    : PiecedImage(textures.texture, textureScale), _textures(textures) {}

std::vector<PiecedImage::Span> Scale3Image::spans(Direction direction) const {
    if (direction != _textures.direction) {
        return {{0, lengthAlong(direction, textureSize()), 0, lengthAlong(direction, size())}};
    }
    // The ends scale with the other dimension: a horizontal strip 50 high shown 100 high has its
    // ends drawn at 2.
    return threeSpans(direction, _textures.firstRegionSize, _textures.secondRegionSize,
                      lengthAcross(direction, size()) / lengthAcross(direction, textureSize()));
}

TiledImage::TiledImage(Texture* texture, double textureScale) : PiecedImage(texture, textureScale) {}

std::vector<PiecedImage::Span> TiledImage::spans(Direction direction) const {
    const double length = lengthAlong(direction, size());
    const double tile = lengthAlong(direction, textureSize()) * textureScale();
    std::vector<Span> tiles;
    // Without the test of tile, a tile of 0 would never advance start and the loop would not end.
    for (double start = 0; tile > 0 && start < length; start += tile) {
        const double shown = std::min(tile, length - start);
        // The source is measured in texture units: a texture 20 long at scale 2 makes tiles of 40,
        // so a length of 100 ends with 20 shown, cut from 10.
        tiles.push_back({0, shown / textureScale(), start, shown});
    }
    return tiles;
}

} // namespace platform
