/*
 * Draws a bar from three pictures and changes its length by stretching only the middle one. Both
 * classes go through stretchMiddle(), which also moves the last piece to the middle's new end.
 * SimpleImageScale3 starts its first piece at 0 and counts both ends in the length. ImageScale3
 * puts the first piece before 0 and counts _offsetPivot for each end instead. setup() places the
 * pieces, so it must run before a length is set or a pivot aligned.
 */
#include "cadenzo/desk/components/ImageScale3.h"

#include <algorithm>

namespace cadenzo {

namespace {

std::array<Ref<Texture>, 3> cutInThree(const Texture* texture, double middleStart, double middleLength,
                                       bool isVertical) {
    const auto band = [&](double from, double to) {
        return texture->cut(isVertical ? Rectangle{0, from, texture->width(), to - from}
                                       : Rectangle{from, 0, to - from, texture->height()});
    };
    // With a height of 100, a start of 30 and a length of 20, the vertical bands are 0 to 30, 30
    // to 50 and 50 to 100.
    const double middleEnd = middleStart + middleLength;
    return {band(0, middleStart), band(middleStart, middleEnd),
            band(middleEnd, isVertical ? texture->height() : texture->width())};
}

} // namespace

SimpleImageScale3::SimpleImageScale3(Texture* top, Texture* middle, Texture* bottom, bool isVertical)
    : _imgTop(make<Image>(top)), _imgMiddle(make<Image>(middle)), _imgBottom(make<Image>(bottom)),
      _isVertical(isVertical) {
    for (Image* piece : {_imgTop.get(), _imgMiddle.get(), _imgBottom.get()}) {
        piece->setTouchable(false);
        piece->smoothing = Smoothing::None;
        addChild(piece);
    }
}

void SimpleImageScale3::setup() {
    // The middle goes first, as stretchMiddle() places the last piece from it.
    placeAt(_imgMiddle, lengthOf(_imgTop));
    stretchMiddle(lengthOf(_imgMiddle));
}

void SimpleImageScale3::setWidth(double width) {
    Sprite::setWidth(_isVertical ? width : relay(width));
}

void SimpleImageScale3::setHeight(double height) {
    // relay() has already made the pieces this long, so Sprite has nothing left to scale along the
    // bar.
    Sprite::setHeight(_isVertical ? relay(height) : height);
}

void SimpleImageScale3::setColor(std::uint32_t color) {
    _imgTop->setColor(color);
    _imgMiddle->setColor(color);
    _imgBottom->setColor(color);
}

void SimpleImageScale3::stretchMiddle(double length) {
    if (_isVertical) {
        _imgMiddle->setHeight(length);
    } else {
        _imgMiddle->setWidth(length);
    }
    placeAt(_imgBottom, (_isVertical ? _imgMiddle->y() : _imgMiddle->x()) + length);
}

void SimpleImageScale3::placeAt(DisplayObject* piece, double position) const {
    piece->setPosition(_isVertical ? 0 : position, _isVertical ? position : 0);
}

// With ends of 10 and 20, a length of 100 leaves 70 for the middle; a length of 25 is raised to 30
// and leaves 0.
double SimpleImageScale3::relay(double length) {
    const double ends = lengthOf(_imgTop) + lengthOf(_imgBottom);
    length = std::max(length, ends);
    stretchMiddle(length - ends);
    return length;
}

// Cuts once and delegates, so that the pieces outlive the call to the base constructor, which
// takes plain pointers.
ImageScale3::ImageScale3(const Texture* texture, double middleStart, double middleLength, int offsetPivot,
                         bool isVertical)
    : ImageScale3(cutInThree(texture, middleStart, middleLength, isVertical), offsetPivot, isVertical) {}

ImageScale3::ImageScale3(const std::array<Ref<Texture>, 3>& pieces, int offsetPivot, bool isVertical)
    : SimpleImageScale3(pieces[0], pieces[1], pieces[2], isVertical), _offsetPivot(offsetPivot) {}

void ImageScale3::setup() {
    // Pivoted at its inner edge, the first piece ends at 0, where the middle begins.
    _imgTop->alignPivot(_isVertical ? HAlign::Left : HAlign::Right, _isVertical ? VAlign::Bottom : VAlign::Top);
    stretchMiddle(lengthOf(_imgMiddle));
}

void ImageScale3::setWidth(double width) {
    if (!_isVertical) {
        setLength(width);
    }
}

void ImageScale3::setHeight(double height) {
    if (_isVertical) {
        setLength(height);
    }
}

void ImageScale3::setLength(double length) {
    // A length of 100 with an _offsetPivot of 10 gives a middle of 80.
    stretchMiddle(std::max(0.0, length - 2 * _offsetPivot));
}

void ImageScale3::alignPivot(HAlign hAlign, VAlign vAlign) {
    SimpleImageScale3::alignPivot(hAlign, vAlign);
    // Along the bar the pivot goes to the nominal ends, -10 and 90 for a middle of 80 and an
    // _offsetPivot of 10, whatever the end pictures measure. This uses the middle's present
    // length, so a later change of length needs a new call.
    const double farEnd = lengthOf(_imgMiddle) + _offsetPivot;
    if (_isVertical && vAlign != VAlign::Center) {
        setPivotY(vAlign == VAlign::Bottom ? farEnd : -_offsetPivot);
    } else if (!_isVertical && hAlign != HAlign::Center) {
        setPivotX(hAlign == HAlign::Right ? farEnd : -_offsetPivot);
    }
}

} // namespace cadenzo
