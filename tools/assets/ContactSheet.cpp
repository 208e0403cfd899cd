/*
 * Draws pictures and their captions on one page for viewing. A first pass lays out the cells and
 * finds the page height; a second blends each picture and its caption at the places found.
 */
#include "ContactSheet.h"

#include "Svg.h"
#include "Xml.h"

#include <algorithm>

namespace assets {

namespace {

constexpr int PAGE_WIDTH = 2000;
constexpr int MIN_CELL_WIDTH = 110;
constexpr int CAPTION_HEIGHT = 16;
constexpr int GAP = 10;
constexpr Pixel MENU_PURPLE{0x86, 0x54, 0xC8, 0xFF};

Bitmap drawCaption(const std::string& name, int width) {
    pugi::xml_document document;
    pugi::xml_node svg = appendElement(document, "svg", {{"width", width}, {"height", CAPTION_HEIGHT}});
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    pugi::xml_node text = appendElement(svg, "text", {{"y", 12}, {"font-size", 11}});
    text.append_attribute("style") = "fill: white; font-family: Play";
    // Only the part after the last slash is shown. Without a slash, rfind returns npos, and npos +
    // 1 wraps to 0, which keeps the whole name.
    text.text() = name.substr(name.rfind('/') + 1).c_str();
    return renderSvg(svg, 1, "caption.svg");
}

} // namespace

Bitmap drawContactSheet(const std::vector<Picture>& pictures) {
    std::vector<Box> cells;
    int x = GAP;
    int y = GAP;
    int bottom = GAP;
    for (const Picture& picture : pictures) {
        const int width = std::max(picture.bitmap.width(), MIN_CELL_WIDTH);
        if (x + width > PAGE_WIDTH) {
            x = GAP;
            // A new row starts below the tallest cell so far, caption and gap included.
            y = bottom;
        }
        cells.push_back({x, y, width, picture.bitmap.height()});
        x += width + GAP;
        // A picture 30 high at y = 10 moves the bottom to 10 + 30 + 16 + 10 = 66.
        bottom = std::max(bottom, y + picture.bitmap.height() + CAPTION_HEIGHT + GAP);
    }
    // The fill is opaque because blending needs an opaque page.
    Bitmap page(PAGE_WIDTH, bottom, MENU_PURPLE);
    for (size_t i = 0; i < pictures.size(); ++i) {
        page.blend(pictures[i].bitmap, cells[i].x, cells[i].y);
        page.blend(drawCaption(pictures[i].name, cells[i].width), cells[i].x, cells[i].y + cells[i].height);
    }
    return page;
}

} // namespace assets
