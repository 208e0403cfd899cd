/*
 * Places boxes and display objects against the named areas. Border bits are split into one
 * `AxisFlags` per axis, whose share and direction drive points, alignment and pivots. `align` is
 * the core: `alignMultiple` calls it for each object and then spreads the objects out, and `fit`
 * calls it after working out a scale. The designer's table is only read, while the objects passed
 * in are changed in place. Sizes are read from the objects, so they must be set before aligning.
 */
#include "platform/ui/TextRenderer.h"
#include "vantor/constants/Border.h"
#include "vantor/constants/Style.h"
#include "vantor/display/layout/GUIDesigner.h"

namespace vantor {

namespace {

// The header writes the default as a plain number, so the build stops here if the flag values ever
// differ from it.
static_assert(GUIDesigner::DEFAULT_BORDER == Border::TOP_LEFT);

/// What a border says about one axis.
struct AxisFlags {
    // Near means left or top, far means right or bottom. Flags can be combined, and near wins over
    // the others; between centre and far, `share` prefers the centre but `pivotIndex` the far
    // edge.
    bool near;
    bool far;
    bool center;

    bool isGiven() const { return near || far || center; }
    /// How far along the axis something is placed. The far edge is the fallback.
    double share() const { return near ? 0 : center ? 0.5 : 1; }
    /// The sign of a step away from the chosen edge; 0 without one.
    double inward() const { return near ? 1 : far ? -1 : 0; }
    /// The sign of a run that starts at the border.
    double runDirection() const { return inward() < 0 ? -1 : 1; }
    /// The index into left, centre, right (or top, centre, bottom). Here the centre is the fallback.
    int pivotIndex() const { return near ? 0 : far ? 2 : 1; }
};

AxisFlags horizontalFlags(std::uint32_t border) {
    // `CENTER` belongs to the horizontal axis and `MIDDLE` to the vertical one.
    return {(border & Border::LEFT) != 0, (border & Border::RIGHT) != 0, (border & Border::CENTER) != 0};
}

AxisFlags verticalFlags(std::uint32_t border) {
    return {(border & Border::TOP) != 0, (border & Border::BOTTOM) != 0, (border & Border::MIDDLE) != 0};
}

Rectangle boxOf(const DisplayObject* object) {
    return {object->x(), object->y(), object->width(), object->height()};
}

DisplayObject* place(DisplayObject* object, const Rectangle& box) {
    object->setPosition(box.x, box.y);
    object->setWidth(box.width);
    object->setHeight(box.height);
    return object;
}

double fitFactor(const Rectangle& area, const Rectangle& box, double maxWidth, double maxHeight, bool covers) {
    // One given limit puts the areas' size out of use on both axes. With a maximum width of 100
    // alone, a box of 50 by 20 gets 2 across and NaN down, so the factor is 2.
    const bool hasLimit = !std::isnan(maxWidth) || !std::isnan(maxHeight);
    // For an area of 200 by 100 and a box of 50 by 50 the ratios are 4 and 2: covering takes 4 and
    // overflows downwards, fitting inside takes 2.
    const double across = (hasLimit ? maxWidth : area.width) / box.width;
    const double down = (hasLimit ? maxHeight : area.height) / box.height;
    // These two pass over a NaN, which is the limit that was not given.
    return covers ? std::fmax(across, down) : std::fmin(across, down);
}

std::uint32_t fitBorder(bool covers) {
    return covers ? Border::TOP_LEFT : Border::MIDDLE_CENTER;
}

} // namespace

DisplayObject* GUIDesigner::getRect(const AreaNames& names, const Resize& resize, DisplayObject* out) const {
    // Truncation comes before the resize, so fractional insets still show in the result.
    return place(out, resize.applyTo(truncated(getRect(names))));
}

Point GUIDesigner::getPoint(const AreaNames& names, std::uint32_t border, const Resize& resize) const {
    const Rectangle area = getRect(names, resize);
    return {area.x + area.width * horizontalFlags(border).share(),
            area.y + area.height * verticalFlags(border).share()};
}

Size GUIDesigner::getSize(const AreaNames& names, const Resize& resize) const {
    const Rectangle area = getRect(names, resize);
    return {area.width, area.height};
}

double GUIDesigner::getLength(bool isWidth, const AreaNames& names, const Resize& resize,
                              const std::vector<DisplayObject*>& objects) const {
    const Size size = getSize(names, resize);
    for (DisplayObject* object : objects) {
        isWidth ? object->setWidth(size.width) : object->setHeight(size.height);
    }
    return isWidth ? size.width : size.height;
}

Rectangle GUIDesigner::align(const AreaNames& names, Rectangle box, std::uint32_t border, double gap,
                             const Resize& resize) const {
    const Rectangle area = getRect(names, resize);
    if (const AxisFlags flags = horizontalFlags(border); flags.isGiven()) {
        // The share applies to the free room. In an area from 0 to 200, a box 50 wide with a gap
        // of 10 lands at 150 - 10 = 140 on the right, and at 75 in the centre, where the gap has
        // no effect.
        box.x = area.x + (area.width - box.width) * flags.share() + gap * flags.inward();
    }
    if (const AxisFlags flags = verticalFlags(border); flags.isGiven()) {
        box.y = area.y + (area.height - box.height) * flags.share() + gap * flags.inward();
    }
    return box;
}

DisplayObject* GUIDesigner::align(const AreaNames& names, DisplayObject* sizeObject, std::uint32_t border, double gap,
                                  const Resize& resize, DisplayObject* out) const {
    out = out ? out : sizeObject;
    // The size comes from one object and the position from the other. The position of `out`
    // survives only on an axis without a flag.
    const Rectangle box =
        align(names, Rectangle{out->x(), out->y(), sizeObject->width(), sizeObject->height()}, border, gap, resize);
    out->setPosition(box.x, box.y);
    return out;
}

void GUIDesigner::alignMultiple(const AreaNames& names, const std::vector<DisplayObject*>& sizeObjects,
                                std::string_view direction, std::uint32_t border, double gap, const Resize& resize,
                                const std::vector<DisplayObject*>& outs) const {
    const bool isVertical = direction == Style::VERTICAL;
    // Both checks run before any object is moved.
    if ((!outs.empty() && outs.size() != sizeObjects.size()) ||
        !(isVertical || direction.empty() || direction == Style::HORIZONTAL)) {
        throw ArgumentError();
    }
    const AxisFlags flags = isVertical ? verticalFlags(border) : horizontalFlags(border);
    const auto pitchOf = [&](DisplayObject* object) { return (isVertical ? object->height() : object->width()) + gap; };
    const auto push = [&](DisplayObject* object, double distance) {
        setOffset(object, isVertical ? 0 : distance, isVertical ? distance : 0);
    };

    // The objects that really move, which are the `outs` if given. Null entries leave no trace
    // here.
    std::vector<DisplayObject*> placed;
    double runLength = 0;
    for (std::size_t index = 0; index < sizeObjects.size(); ++index) {
        DisplayObject* object = sizeObjects[index];
        if (object) {
            // Each object is first aligned as if it were alone, without the gap, which becomes
            // part of the run instead.
            placed.push_back(align(names, object, border, 0, resize, outs.empty() ? nullptr : outs[index]));
        }
        // Null entries at the start have no predecessor whose room they could take, so they are
        // passed over.
        if (std::isnan(gap) || placed.empty()) {
            continue;
        }
        if (object) {
            // Widths 50 and 30 with a gap of 10 start at 0 and 60 from the left edge of an area
            // 200 wide. From the right edge the first starts at 150, and the second goes from 170
            // back by 60 to 110.
            push(placed.back(), runLength * flags.runDirection());
        }
        if (placed.back()->width() == 0 || placed.back()->height() == 0) {
            trace("[WARNING] Need to set the size of object before align.");
        }
        // For a null entry the last placed object is counted again, which leaves a hole of its
        // size plus the gap.
        runLength += pitchOf(placed.back());
    }

    if (flags.center && !std::isnan(gap) && !placed.empty()) {
        // Three objects 30 wide with a gap of 10 in an area 200 wide start at 85, 125 and 165. The
        // run is 120 long, so the overhang is (120 - 40) / 2 = 40, and they end at 45, 85 and 125,
        // centred on 100.
        const double overhang = (runLength - pitchOf(placed.front())) / 2;
        for (DisplayObject* object : placed) {
            push(object, -overhang);
        }
    }
}

Rectangle GUIDesigner::fit(const AreaNames& names, const Rectangle& box, double maxWidth, double maxHeight,
                           bool useMaxScale, const Resize& resize) const {
    const double factor = fitFactor(getRect(names, resize), box, maxWidth, maxHeight, useMaxScale);
    // The position of the incoming box is dropped, as `fitBorder` flags both axes and `align` then
    // sets both.
    return align(names, Rectangle{0, 0, box.width * factor, box.height * factor}, fitBorder(useMaxScale), 0, resize);
}

DisplayObject* GUIDesigner::fit(const AreaNames& names, DisplayObject* sizeObject, double maxWidth, double maxHeight,
                                bool useMaxScale, const Resize& resize, DisplayObject* out) const {
    out = out ? out : sizeObject;
    // The scale is set before the call to `align`, which reads the size of the object again to
    // place it.
    out->setScale(fitFactor(getRect(names, resize), boxOf(sizeObject), maxWidth, maxHeight, useMaxScale));
    return align(names, sizeObject, fitBorder(useMaxScale), 0, resize, out);
}

void GUIDesigner::setPivot(const std::vector<DisplayObject*>& objects, std::uint32_t border, bool keepPosition) {
    // The order of both tables must follow `pivotIndex`: near, centre, far.
    constexpr std::array COLUMNS{HAlign::Left, HAlign::Center, HAlign::Right};
    constexpr std::array ROWS{VAlign::Top, VAlign::Center, VAlign::Bottom};
    const int column = horizontalFlags(border).pivotIndex();
    const int row = verticalFlags(border).pivotIndex();
    for (DisplayObject* object : objects) {
        if (!object) {
            continue;
        }
        object->alignPivot(COLUMNS.at(column), ROWS.at(row));
        if (keepPosition) {
            // Moving the pivot shifts the picture, and this step makes up for it. The offset is
            // counted from the top-left corner, where the pivot is expected to have been: for a
            // width of 80 a centred pivot moves the object 40 to the right.
            setOffset(object, object->width() * column / 2, object->height() * row / 2);
        }
    }
}

void GUIDesigner::adjustTextRendererVerticalAlignment(TextRenderer* renderer, std::uint32_t border) {
    const AxisFlags flags = verticalFlags(border);
    // With a top border the renderer is left as it is, its full box height included.
    if (flags.near) {
        return;
    }
    // The box height must be read before it is cleared. The NaN below releases the fixed height
    // for the measurement.
    const double boxHeight = renderer->height();
    renderer->setHeight(NaN);
    const double textHeight = renderer->measureText().height;
    renderer->setHeight(textHeight);
    // For a box of 100 and a text of 30, the renderer moves down by 70 at the bottom and by 35 in
    // the middle.
    setOffset(renderer, 0, (boxHeight - textHeight) * flags.share());
}

DisplayObject* GUIDesigner::setRatio(DisplayObject* object, double hStart, double hEnd, double vStart, double vEnd) {
    const Rectangle box = boxOf(object);
    // An object at 10 with a width of 200, kept from 0.25 to 0.75, ends at 60 with a width of 100.
    return place(object, Resize::keeping(box, hStart, hEnd, vStart, vEnd).shrink(box));
}

DisplayObject* GUIDesigner::setOffset(DisplayObject* object, double offsetX, double offsetY) {
    // The offset is relative to the current position, so repeated calls add up.
    object->setPosition(object->x() + offsetX, object->y() + offsetY);
    return object;
}

DisplayObject* GUIDesigner::setInflate(DisplayObject* object, double dx, double dy) {
    // Negative insets grow the box: a `dx` of 5 moves the left edge out by 5 and adds 10 to the
    // width.
    return place(object, getResizeWithInflate(-dx, -dy).shrink(boxOf(object)));
}

} // namespace vantor
