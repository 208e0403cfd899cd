/*
 * Fills shapes by handing the painter an area or an outline with its corner colours. Colours are
 * cut to their low 24 bits, because each corner holds its alpha apart.
 */
#include "platform/display/Quad.h"

#include "platform/core/Numbers.h"
#include "platform/display/Painter.h"

namespace platform {

Quad::Quad(double width, double height, std::uint32_t color) : _area{0, 0, width, height} {
    setColor(color);
}

void Quad::setColor(std::uint32_t color) {
    for (CornerColor& corner : _corners) {
        corner.color = color & 0xFFFFFF;
    }
}

void Quad::render(Painter& painter) {
    painter.fillRectangle(_area, _corners);
}

double Quad::property(std::string_view name) const {
    return name == "color" ? color() : DisplayObject::property(name);
}

void Quad::setProperty(std::string_view name, double value) {
    if (name == "color") {
        setColor(toUint32(value));
    } else {
        DisplayObject::setProperty(name, value);
    }
}

Polygon::Polygon(double radius, int numEdges, std::uint32_t color) : Quad(0, 0, color) {
    for (int i = 0; i < numEdges; ++i) {
        const double angle = 2 * PI * i / numEdges;
        // The corners start at angle 0: radius 10 with 4 edges gives (10, 0), then (0, 10).
        _outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
        _area = _area.united({_outline.back().x, _outline.back().y});
    }
}

void Polygon::render(Painter& painter) {
    // One colour and alpha fill the whole shape, so values set on the other three corners do not
    // show.
    painter.fillConvex(_outline, _corners[0]);
}

} // namespace platform
