#pragma once

#include "vantor/display/layout/LayoutRow.h"
#include "vantor/display/layout/Resize.h"

#include <map>

namespace platform {
class DisplayObject;
class TextRenderer;
} // namespace platform

namespace vantor {

/// The layout calculator: a frame and a table of named areas in it. It owns nothing that is drawn, and only writes
/// the position and size of the objects that it is handed.
///
/// Beside the table it keeps the content rectangle, which starts as the frame and gives way to every area set along
/// one of its edges, until it is locked. A list of names stands for the union of those areas, an empty list for the
/// whole frame. Borders are the flags of `Border`.
class GUIDesigner : public virtual Object {
public:
    static constexpr const char* SPACE = LayoutCell::SPACE;
    /// Among names, stands for the device's window in pixels.
    static constexpr const char* CURRENT_SCREEN = "currentscreen";
    /// `Border::TOP_LEFT`.
    static constexpr std::uint32_t DEFAULT_BORDER = 9;

    explicit GUIDesigner(double x = 0, double y = 0, double width = 0, double height = 0);

    static Ref<GUIDesigner> createGUI(double x = 0, double y = 0, double width = 0, double height = 0,
                                      const Resize& padding = {});
    /// Over the stage less four margins.
    static Ref<GUIDesigner> createScreenGUI(double leftPadding = 0, double topPadding = 0, double rightPadding = 0,
                                            double bottomPadding = 0);
    static Ref<GUIDesigner> createCenterGUI(double width = 0, double height = 0, double offsetX = 0,
                                            double offsetY = 0);
    /// The margin that centres a block of `maxSize` plus both paddings on the stage.
    static double calculatePadding(bool isWidth, double maxSize, double padding1 = 0, double padding2 = 0);

    /// A spacer row, or with a name a row that is one area.
    static LayoutRow buildEmptyRow(double height, const std::string& name = {});
    /// `buildSimpleRow(40, {{"ICON", 40}, {GUIDesigner::SPACE, 5}, {"LABEL", NaN}})`.
    static LayoutRow buildSimpleRow(double height, std::vector<LayoutCell> cells);
    /// The cells keep their widths, and the gaps between them share the rest.
    static LayoutRow buildEvenGapRow(double height, double leftPadding, double rightPadding,
                                     const std::vector<LayoutCell>& cells);
    /// The named cells share what the paddings and gaps leave.
    static LayoutRow buildEvenObjectWidthRow(double height, double leftPadding, double rightPadding, double gap,
                                             const AreaNames& names);
    /// The name that a split gives to its piece number `index`: "CONTENT_2".
    static std::string partName(std::string_view name, std::size_t index);

    const Rectangle& bounds() const { return _bounds; }
    const Rectangle& content() const { return _content; }
    double x() const { return _bounds.x; }
    double y() const { return _bounds.y; }
    double width() const { return _bounds.width; }
    double height() const { return _bounds.height; }

    /// Names an area, once and for good, and cuts it out of the content.
    GUIDesigner* set(const std::string& name, const Rectangle& rect, const Resize& resize = {});
    /// Null for a name that is not set.
    const Rectangle* get(std::string_view name) const;
    /// Insets the content, names it and locks it.
    void setContent(const std::string& name, const Resize& resize = {});

    /// Lays the rows from the top of the named areas down. With `useRatio`, rows (and the cells of a row) that are all
    /// fixed are scaled to fill their frame.
    GUIDesigner* buildStructure(const std::vector<LayoutRow>& rows, const AreaNames& names = {},
                                const Resize& resize = {}, bool useRatio = false);
    /// Lays one row across `rect`, or else across the bounds.
    void addRowInfo(double y, double rowHeight, const std::vector<LayoutCell>& cells = {},
                    const Rectangle* rect = nullptr, const Resize& resize = {}, bool useRatio = false);
    /// Makes the areas `name`_0, `name`_1... with gaps between them; a single one stands between two gaps.
    GUIDesigner* splitVertical(const std::string& name, int amount, double height = NaN, double gap = NaN,
                               const AreaNames& names = {}, const Resize& resize = {}, bool useRatio = false);
    GUIDesigner* splitHorizontal(const std::string& name, std::size_t amount, double width = NaN, double gap = NaN,
                                 const AreaNames& names = {}, const Resize& resize = {}, bool useRatio = false);
    GUIDesigner* merge(const GUIDesigner& other);
    /// Copies the areas into `out`, or into a new designer whose content is whole again.
    Ref<GUIDesigner> clone(GUIDesigner* out = nullptr) const;

    Rectangle getRect(const AreaNames& names, const Resize& resize = {}) const;
    /// Gives `out` the position and size of the areas, in whole units.
    DisplayObject* getRect(const AreaNames& names, const Resize& resize, DisplayObject* out) const;
    /// An axis without a flag gives the far edge.
    Point getPoint(const AreaNames& names, std::uint32_t border = DEFAULT_BORDER, const Resize& resize = {}) const;
    Size getSize(const AreaNames& names, const Resize& resize = {}) const;
    /// The width or height of the areas, which each of `objects` gets as well.
    double getLength(bool isWidth, const AreaNames& names, const Resize& resize = {},
                     const std::vector<DisplayObject*>& objects = {}) const;

    /// The box moved to `gap` inside the border of the areas. An axis without a flag stays.
    Rectangle align(const AreaNames& names, Rectangle box, std::uint32_t border = DEFAULT_BORDER, double gap = 0,
                    const Resize& resize = {}) const;
    /// Moves `out` (by default the object itself) to where an object of that size belongs.
    DisplayObject* align(const AreaNames& names, DisplayObject* sizeObject, std::uint32_t border = DEFAULT_BORDER,
                         double gap = 0, const Resize& resize = {}, DisplayObject* out = nullptr) const;
    /// Lines the objects up from the border, in a `Style` direction (horizontal by default). A null entry takes the
    /// room of the one before it; with a gap of NaN all land on one spot.
    void alignMultiple(const AreaNames& names, const std::vector<DisplayObject*>& sizeObjects,
                       std::string_view direction = {}, std::uint32_t border = DEFAULT_BORDER, double gap = 0,
                       const Resize& resize = {}, const std::vector<DisplayObject*>& outs = {}) const;
    /// The box scaled to cover the areas from their top-left corner, or without `useMaxScale` to lie centred in them.
    /// A given maximum replaces the areas' size as the measure.
    Rectangle fit(const AreaNames& names, const Rectangle& box, double maxWidth = NaN, double maxHeight = NaN,
                  bool useMaxScale = true, const Resize& resize = {}) const;
    /// The same for a display object, whose scale is set to the factor (not multiplied by it).
    DisplayObject* fit(const AreaNames& names, DisplayObject* sizeObject, double maxWidth = NaN, double maxHeight = NaN,
                       bool useMaxScale = true, const Resize& resize = {}, DisplayObject* out = nullptr) const;

    /// An axis without a flag gets its pivot in the centre.
    static void setPivot(const std::vector<DisplayObject*>& objects, std::uint32_t border, bool keepPosition = true);
    /// Shrinks the renderer to its text, at the top, middle or (by default) bottom of the box that it had.
    static void adjustTextRendererVerticalAlignment(TextRenderer* renderer, std::uint32_t border = 16);
    /// Keeps the given fractions of the object's box.
    static DisplayObject* setRatio(DisplayObject* object, double hStart = 0, double hEnd = 1, double vStart = 0,
                                   double vEnd = 1);
    static DisplayObject* setOffset(DisplayObject* object, double offsetX = 0, double offsetY = 0);
    /// Grows the object on every side.
    static DisplayObject* setInflate(DisplayObject* object, double dx = 0, double dy = 0);

    static Resize getResize(double left = 0, double top = 0, double right = 0, double bottom = 0);
    /// The insets that keep the given fractions of the areas.
    Resize getResizeWithRatio(const AreaNames& names, double hStart = 0, double hEnd = 1, double vStart = 0,
                              double vEnd = 1) const;
    static Resize getResizeWithOffset(double offsetX = 0, double offsetY = 0);
    /// Shrinks on every side: the opposite of `setInflate`.
    static Resize getResizeWithInflate(double dx = 0, double dy = 0);

    /// The largest multiplier, from the given one down in halves, at which the screen still holds the bounds.
    double getTabletMultiplier(Size fullScreen, double multiplier = 2) const;
    /// A designer's bounds are fixed, so a limit changes nothing.
    GUIDesigner* setMaxSize(double /*maxWidth*/, double /*maxHeight*/) { return this; }

    bool isContentLocked = false;

private:
    Rectangle lookUp(const std::string& name) const;
    void add(const std::string& name, const Rectangle& area);
    void cutContent(const Rectangle& area);

    Rectangle _bounds;
    Rectangle _content;
    std::map<std::string, Rectangle, std::less<>> _areas;
};

} // namespace vantor
