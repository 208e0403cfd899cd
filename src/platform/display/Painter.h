#pragma once

#include "platform/display/Image.h"

#include <span>

namespace platform {

/// A frame as triangles in the target's pixels, ready for the graphics device.
struct DrawList {
    struct Vertex {
        float x, y;
        std::uint8_t red, green, blue, alpha;
        float u, v;
    };
    /// One draw call: a run of triangles that share a page (null for plain colour) and a clip.
    struct Batch {
        Ref<TexturePage> page;
        Rectangle clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// Walks a display tree and writes what it shows into a draw list.
class Painter {
public:
    /// Empties the list. Nothing is drawn outside `clip`; `matrix` leads from the tree's space to pixels.
    void begin(const Matrix& matrix, const Rectangle& clip);
    /// Goes on with another tree.
    void setSpace(const Matrix& matrix, const Rectangle& clip);
    /// Draws an object with its own transformation, alpha and filter, if it is visible.
    void draw(DisplayObject& object);
    /// Draws the objects, cut to `clip` of the current space if there is one.
    void drawAll(std::span<const Ref<DisplayObject>> objects, const std::optional<Rectangle>& clip = {});

    /// These take measures in the space of the object being drawn.
    void fillRectangle(const Rectangle& area, const CornerColors& corners);
    void fillConvex(std::span<const Point> outline, CornerColor color);
    /// Stretches the texture's frame over `area`.
    void drawTexture(const Texture& texture, const Rectangle& area, const CornerColors& corners,
                     Smoothing smoothing = Smoothing::Bilinear);
    void drawTexture(const Texture& texture, const Rectangle& area, std::uint32_t tint = 0xFFFFFF,
                     Smoothing smoothing = Smoothing::Bilinear);

    /// From the current object's space to pixels.
    const Matrix& matrix() const { return _state.matrix; }
    /// In pixels.
    const Rectangle& clip() const { return _state.clip; }
    const DrawList& drawList() const { return _list; }

private:
    struct State {
        Matrix matrix;
        Rectangle clip;
        double alpha = 1;
    };

    void drawFiltered(DisplayObject& object);
    void addQuad(TexturePage* page, const Rectangle& area, const Rectangle& uv, const CornerColors& corners);
    DrawList::Vertex vertex(Point position, CornerColor color, Point uv) const;
    void addTriangles(TexturePage* page, std::initializer_list<DrawList::Vertex> vertices);

    State _state;
    DrawList _list;
};

} // namespace platform
