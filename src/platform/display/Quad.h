#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace platform {

/// The colour (0xRRGGBB) and alpha at a corner.
struct CornerColor {
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;
};
/// Top-left, top-right, bottom-left, bottom-right.
using CornerColors = std::array<CornerColor, 4>;

/// A filled rectangle. Also tweenable by "color", as a plain number.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    /// The first corner's.
    std::uint32_t color() const { return _corners[0].color; }
    void setColor(std::uint32_t color);
    std::uint32_t getVertexColor(int corner) const { return _corners.at(corner).color; }
    void setVertexColor(int corner, std::uint32_t color) { _corners.at(corner).color = color & 0xFFFFFF; }
    double getVertexAlpha(int corner) const { return _corners.at(corner).alpha; }
    void setVertexAlpha(int corner, double alpha) { _corners.at(corner).alpha = alpha; }

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(_area); }
    void render(Painter& painter) override;
    double property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

protected:
    Rectangle _area;
    CornerColors _corners;
};

/// A filled regular polygon around its origin. Also tweenable by "color".
class Polygon : public Quad {
public:
    Polygon(double radius, int numEdges, std::uint32_t color = 0xFFFFFF);

    void render(Painter& painter) override;

private:
    std::vector<Point> _outline;
};

} // namespace platform
