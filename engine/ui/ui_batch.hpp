#pragma once
// The interface's geometry for a frame: every shape and glyph goes into one
// vertex list, coloured per vertex, drawn in order by two programs (shapes,
// and quads of the atlas texture). Shapes are signed-distance functions
// evaluated per pixel, so rounded corners, borders and circles need no texture.
#include <cstdint>
#include <vector>

#include "engine/ui/ui_rect.hpp"

namespace engine {

struct UiVertex {
    Vec2 position;  // framebuffer pixels, y up
    Vec2 uv;        // atlas coordinates, or pixels from the shape's centre
    // Shapes: half width, half height, corner radius, border width (pixels).
    // Atlas quads: w < 0.
    Vec4 shape;
    uint32_t color;   // premultiplied RGBA8: fill
    uint32_t color2;  // premultiplied RGBA8: border
};

// A rounded rectangle, circle or gradient; colours are straight alpha.
struct ShapeStyle {
    Color top{1.0f};
    Color bottom{1.0f};   // equal to top unless it is a gradient
    float radius = 0.0f;  // pixels, clamped to half the shorter side
    float border = 0.0f;  // pixels
    Color borderColor{0.0f};
};

// How much of a shape is shown (a filled bar, a radial timer).
struct ShapeFill {
    enum class Method { None, Horizontal, Vertical, Radial360 };
    Method method = Method::None;
    float amount = 1.0f;
    bool reverse =
        false;  // horizontal: from the right; vertical: from the top; radial: anticlockwise
};

uint32_t PackColor(const Color& straightAlpha);

// A stretch of the batch's indices that one program draws.
struct UiDrawRun {
    bool atlas = false;  // quads of the atlas (glyphs, icons); else shapes
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

class UiBatch {
  public:
    void Clear();
    void AddShape(const UiRect& pixels, const ShapeStyle& style, const ShapeFill& fill = {});
    // A quad sampling the distance-field atlas, tinted with `color`.
    void AddAtlasQuad(const UiRect& pixels, Vec2 uvMin, Vec2 uvMax, const Color& color);
    // A polygon clipped from a shape (fills); points in pixels.
    void AddShapePolygon(const std::vector<Vec2>& points, const UiRect& shapeRect,
                         const ShapeStyle& style);

    // Fades and moves the vertices added since `firstVertex` (a group's look).
    void ApplyLook(size_t firstVertex, float alpha, Vec2 shiftPixels);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }
    // The batch in drawing order, cut where it changes between shapes and
    // atlas quads: one program each, so neither pays for the other's pixels.
    std::vector<UiDrawRun> DrawRuns() const;

  private:
    UiVertex ShapeVertex(Vec2 p, const UiRect& shapeRect, const ShapeStyle& style) const;
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Vec2> scratch_;
};

}  // namespace engine
