/*
 * Hands the sizes to stb_rect_pack and copies the positions back by index, which works because the
 * library returns the rectangles in the order they were given.
 */
#include "Packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace assets {

int packBoxes(std::vector<Box>& boxes, int pageWidth, int pageHeight) {
    std::vector<stbrp_rect> rectangles(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        rectangles[i].w = boxes[i].width;
        rectangles[i].h = boxes[i].height;
    }
    // One node per pixel of page width lets the packer work without rounding widths up.
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_context context;
    stbrp_init_target(&context, pageWidth, pageHeight, nodes.data(), pageWidth);
    // No box has been touched yet, so a throw leaves them all as they were.
    if (stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size())) == 0) {
        throw std::runtime_error("The pictures do not fit on one page");
    }
    int usedHeight = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].x = rectangles[i].x;
        boxes[i].y = rectangles[i].y;
        usedHeight = std::max(usedHeight, boxes[i].y + boxes[i].height);
    }
    return usedHeight;
}

} // namespace assets
