/*
 * Packs pictures into one page and describes where each one lies. The pictures are sorted, trimmed
 * where allowed and given padded cells; the packer then places the cells, and each picture is
 * pasted and described at the same spot. Pictures, stored boxes and cells are parallel lists
 * joined by index, so nothing may reorder one of them after sorting.
 */
#include "Atlas.h"

#include "Packing.h"
#include "Xml.h"

#include <algorithm>

namespace assets {

namespace {

constexpr int PAGE_SIDE = 4096;

/// Pictures start on multiples of this and repeat their edge this far, so two mipmap levels mix no neighbours.
constexpr int PADDING = 4;

// Rounds up to a multiple of PADDING and adds the padding on both sides: 13 pixels become 16 + 8 =
// 24.
int cellSide(int pixels) {
    return (pixels + PADDING - 1) / PADDING * PADDING + 2 * PADDING;
}

void sortAndRefuseTwins(std::vector<Picture>& pictures) {
    // Sorting brings equal names next to each other, which the search for neighbours relies on.
    std::ranges::sort(pictures, {}, &Picture::name);
    if (const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::name); twin != pictures.end()) {
        throw std::runtime_error("Two pictures are named \"" + twin->name + "\"");
    }
}

Box storedPart(const Picture& picture) {
    return picture.trimmed ? picture.bitmap.visibleBox() : Box{0, 0, picture.bitmap.width(), picture.bitmap.height()};
}

void describe(pugi::xml_node atlas, const Picture& picture, Box stored, int x, int y) {
    pugi::xml_node entry =
        appendElement(atlas, "SubTexture", {{"x", x}, {"y", y}, {"width", stored.width}, {"height", stored.height}});
    entry.prepend_attribute("name") = picture.name.c_str();
    if (picture.trimmed) {
        // The frame is the untrimmed picture seen from the stored part, hence the minus: a part
        // cut out at x = 5 gets frameX -5.
        entry.append_attribute("frameX") = -stored.x;
        entry.append_attribute("frameY") = -stored.y;
        entry.append_attribute("frameWidth") = picture.bitmap.width();
        entry.append_attribute("frameHeight") = picture.bitmap.height();
    }
    entry.append_attribute("scale").set_value(picture.scale, 6);
}

} // namespace

void writeAtlas(std::vector<Picture> pictures, const std::filesystem::path& folder) {
    sortAndRefuseTwins(pictures);
    std::vector<Box> stored;
    std::vector<Box> cells;
    for (const Picture& picture : pictures) {
        stored.push_back(storedPart(picture));
        cells.push_back({.width = cellSide(stored.back().width), .height = cellSide(stored.back().height)});
    }
    // Packing fills in the position of each cell and returns the height that the page needs.
    Bitmap page(PAGE_SIDE, packBoxes(cells, PAGE_SIDE, PAGE_SIDE));

    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = "atlas.png";
    for (size_t i = 0; i < pictures.size(); ++i) {
        Bitmap bitmap = pictures[i].bitmap.cropped(stored[i]);
        bitmap.bleedColours();
        // The picture sits PADDING inside its cell, so the repeated edge stays within the cell and
        // off its neighbours.
        page.paste(bitmap, cells[i].x + PADDING, cells[i].y + PADDING, PADDING);
        describe(atlas, pictures[i], stored[i], cells[i].x + PADDING, cells[i].y + PADDING);
    }
    page.savePng(folder / "atlas.png");
    saveXml(document, folder / "atlas.xml");
}

} // namespace assets
