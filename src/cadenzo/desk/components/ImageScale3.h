#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <array>

namespace cadenzo {

/// A strip of three pictures whose middle one stretches. Across its axis it stretches as a whole.
class SimpleImageScale3 : public Sprite {
public:
    SimpleImageScale3(Texture* top, Texture* middle, Texture* bottom, bool isVertical = true);

    void setWidth(double width) override;
    void setHeight(double height) override;
    std::uint32_t color() const { return _imgTop->color(); }
    void setColor(std::uint32_t color);

protected:
    void onCreated() override { setup(); }
    /// Lines the pieces up along the axis.
    virtual void setup();
    double lengthOf(const DisplayObject* piece) const { return _isVertical ? piece->height() : piece->width(); }
    /// Sizes the middle piece and moves the last one right after it.
    void stretchMiddle(double length);

    Ref<Image> _imgTop;
    Ref<Image> _imgMiddle;
    Ref<Image> _imgBottom;
    bool _isVertical;

private:
    void placeAt(DisplayObject* piece, double position) const;
    /// Answers the length that the strip took, which is never less than its two ends.
    double relay(double length);
};

/// The same strip cut out of one picture. Its nominal ends lie `offsetPivot` inside the end pieces, the rest of which
/// overhangs, and its origin is the seam between the first piece and the middle.
class ImageScale3 : public SimpleImageScale3 {
public:
    ImageScale3(const Texture* texture, double middleStart, double middleLength, int offsetPivot,
                bool isVertical = true);

    /// Only the size along the axis can be set.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// An edge along the axis stands for the nominal end there.
    void alignPivot(HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Center) override;

protected:
    void setup() override;

private:
    ImageScale3(const std::array<Ref<Texture>, 3>& pieces, int offsetPivot, bool isVertical);

    void setLength(double length);

    int _offsetPivot;
};

} // namespace cadenzo
