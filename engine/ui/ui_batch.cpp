/*
 * Turns rectangles, styles and atlas regions into indexed triangles in framebuffer pixels. Every
 * vertex of a shape carries the measurements of the whole shape, so a fill only changes which
 * pixels are covered, not how corners, border or gradient look. The sign of `shape.w` tells shapes
 * from atlas quads, and DrawRuns splits the list by it. Triangles are drawn in the order they were
 * added, so later calls land on top.
 */
#include "engine/ui/ui_batch.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shapes grow by this many pixels so their anti-aliased edge is not cut off.
constexpr float kEdgeMargin = 1.0f;

// Clamping first keeps values above 1 from wrapping round in the byte.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// The point where a ray from the rectangle's centre at `angle` leaves it.
Vec2 RayExit(const UiRect& r, float angle) {
    const Vec2 c = r.center();
    const Vec2 half = r.size() * 0.5f;
    const Vec2 d{std::cos(angle), std::sin(angle)};
    // Distance along the ray to the left or right side; a ray almost parallel to it gets a huge
    // distance, so the other side decides. With half sizes 50 and 20 at 45 degrees, tx is about
    // 70.7 and ty 28.3, so the ray leaves through the top, 20 right of the centre and 20 above it.
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

}  // namespace

// Red sits in the lowest byte, alpha in the highest. White at alpha 0.5 gives 128 in all four,
// 0x80808080.
uint32_t PackColor(const Color& c) {
    const float a = Mathf::Clamp01(c.a);
    return static_cast<uint32_t>(ToByte(c.r * a)) | static_cast<uint32_t>(ToByte(c.g * a)) << 8 |
           static_cast<uint32_t>(ToByte(c.b * a)) << 16 | static_cast<uint32_t>(ToByte(a)) << 24;
}

// `firstVertex` is the vertex count taken before the group was added. Repeated calls over the same
// vertices multiply their fades and add their shifts, so nested groups combine. `uv` and `shape`
// are left alone, as they don't depend on where the shape sits.
void UiBatch::ApplyLook(size_t firstVertex, float alpha, Vec2 shiftPixels) {
    // Colours are premultiplied, so fading scales all four channels alike.
    const float a = Mathf::Clamp01(alpha);
    const auto fade = [a](uint32_t packed) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const auto channel = static_cast<float>((packed >> shift) & 0xffu);
            out |= static_cast<uint32_t>(std::lround(channel * a)) << shift;
        }
        return out;
    };
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        UiVertex& v = vertices_[i];
        v.position += shiftPixels;
        if (a < 1.0f) {
            v.color = fade(v.color);
            v.color2 = fade(v.color2);
        }
    }
}

void UiBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

UiVertex UiBatch::ShapeVertex(Vec2 p, const UiRect& shapeRect, const ShapeStyle& style) const {
    const Vec2 half = shapeRect.size() * 0.5f;
    // Half the shorter side is the largest radius that fits; a square with that radius is a
    // circle.
    const float radius = std::clamp(style.radius, 0.0f, std::min(half.x, half.y));
    // Measured on the full shape, so a partly filled one shows just its part of the gradient.
    // Points in the edge margin fall outside 0 to 1 and are clamped below.
    const float t = shapeRect.height() > 0.0f ? (p.y - shapeRect.min.y) / shapeRect.height() : 0.0f;
    const Color fill = glm::mix(style.bottom, style.top, Mathf::Clamp01(t));
    // The border must not go below zero, since a negative `w` marks an atlas quad and would send
    // the shape to the wrong program.
    return {p, p - shapeRect.center(), Vec4{half, radius, std::max(style.border, 0.0f)},
            PackColor(fill), PackColor(style.borderColor)};
}

void UiBatch::AddShape(const UiRect& r, const ShapeStyle& style, const ShapeFill& fill) {
    if (r.width() <= 0.0f || r.height() <= 0.0f) return;
    const float amount = Mathf::Clamp01(fill.amount);
    // Without a fill method the amount is ignored and the whole shape is drawn.
    if (fill.method != ShapeFill::Method::None && amount <= 0.0f) return;
    const UiRect grown{r.min - Vec2{kEdgeMargin}, r.max + Vec2{kEdgeMargin}};
    UiRect shown = grown;
    switch (fill.method) {
        case ShapeFill::Method::None:
            break;
        case ShapeFill::Method::Horizontal:
        case ShapeFill::Method::Vertical: {
            // The same cut along x or along y.
            const int axis = fill.method == ShapeFill::Method::Horizontal ? 0 : 1;
            // For x from 100 to 300 and an amount of 0.25 the length is 50: the shape shows up to
            // 150, or from 250 when reversed. The cut edge gets no margin, while the other sides
            // keep theirs.
            const float length = (r.max[axis] - r.min[axis]) * amount;
            if (fill.reverse)
                shown.min[axis] = r.max[axis] - length;
            else
                shown.max[axis] = r.min[axis] + length;
            // A full amount would still trim the margin at the far end, so the whole grown
            // rectangle is restored.
            if (amount >= 1.0f) shown = grown;
            break;
        }
        case ShapeFill::Method::Radial360: {
            if (amount >= 1.0f) break;
            // A fan from the centre, starting at the top, clockwise unless reversed.
            constexpr float kTop = 1.5707963f;
            // Angles grow anticlockwise with y up, so the normal clockwise sweep is negative.
            const float sweep = amount * 6.2831853f * (fill.reverse ? 1.0f : -1.0f);
            scratch_.clear();
            scratch_.push_back(grown.center());
            scratch_.push_back(RayExit(grown, kTop));
            // Each corner the sweep passes, then the end point.
            const Vec2 c = grown.center();
            const float cornerAngles[4] = {std::atan2(grown.max.y - c.y, grown.max.x - c.x),
                                           std::atan2(grown.max.y - c.y, grown.min.x - c.x),
                                           std::atan2(grown.min.y - c.y, grown.min.x - c.x),
                                           std::atan2(grown.min.y - c.y, grown.max.x - c.x)};
            std::vector<float> passed;
            for (float a : cornerAngles) {
                // Angle of the corner along the sweep direction, measured from the top.
                float along = (a - kTop) * (fill.reverse ? 1.0f : -1.0f);
                // Two full turns are added because fmod keeps the sign of its input. On a square
                // sweeping clockwise, the top-right corner comes out at 45 degrees and the
                // top-left at 315, so a quarter fill passes only the first.
                along = std::fmod(along + 12.566370f, 6.2831853f);
                if (along < std::fabs(sweep)) passed.push_back(along);
            }
            // The corners were tested in a fixed order, but the fan needs them in the order the
            // sweep meets them. Leaving one out would slice that corner off.
            std::sort(passed.begin(), passed.end());
            const float dir = fill.reverse ? 1.0f : -1.0f;
            for (float along : passed) scratch_.push_back(RayExit(grown, kTop + dir * along));
            scratch_.push_back(RayExit(grown, kTop + sweep));
            AddShapePolygon(scratch_, r, style);
            return;
        }
    }
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back(ShapeVertex(shown.min, r, style));
    vertices_.push_back(ShapeVertex({shown.max.x, shown.min.y}, r, style));
    vertices_.push_back(ShapeVertex(shown.max, r, style));
    vertices_.push_back(ShapeVertex({shown.min.x, shown.max.y}, r, style));
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Fans out from the first point, so every other point must be visible from it in a straight line,
// as from a centre. A quarter fill of a square has four points and yields two triangles.
void UiBatch::AddShapePolygon(const std::vector<Vec2>& points, const UiRect& shapeRect,
                              const ShapeStyle& style) {
    if (points.size() < 3) return;
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (Vec2 p : points) vertices_.push_back(ShapeVertex(p, shapeRect, style));
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
}

void UiBatch::AddAtlasQuad(const UiRect& r, Vec2 uvMin, Vec2 uvMax, const Color& color) {
    const uint32_t packed = PackColor(color);
    const Vec4 atlas{0.0f, 0.0f, 0.0f, -1.0f};
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    // Atlas rows run top to bottom; uvMin is the glyph's top-left texel.
    vertices_.push_back({r.min, {uvMin.x, uvMax.y}, atlas, packed, 0});
    vertices_.push_back({{r.max.x, r.min.y}, {uvMax.x, uvMax.y}, atlas, packed, 0});
    vertices_.push_back({r.max, {uvMax.x, uvMin.y}, atlas, packed, 0});
    vertices_.push_back({{r.min.x, r.max.y}, {uvMin.x, uvMin.y}, atlas, packed, 0});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::vector<UiDrawRun> UiBatch::DrawRuns() const {
    std::vector<UiDrawRun> runs;
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        // One vertex is enough to classify a triangle, as each triangle's vertices come from a
        // single Add call. A shape quad, two glyph quads and another shape give runs of 6, 12 and
        // 6 indices.
        const bool atlas = vertices_[indices_[i]].shape.w < 0.0f;
        if (runs.empty() || runs.back().atlas != atlas) runs.push_back({atlas, i, 0});
        runs.back().indexCount += 3;
    }
    return runs;
}

}  // namespace engine
