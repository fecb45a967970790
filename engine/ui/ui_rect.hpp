#pragma once
// Axis-aligned rectangles of the interface: in a canvas's layout space (units
// of its reference resolution) or in framebuffer pixels, y up in both.
#include "engine/core/math.hpp"

namespace engine {

struct UiRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static UiRect FromSize(Vec2 origin, Vec2 size) { return {origin, origin + size}; }
    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Half-open on the max side, so two touching rectangles never both contain a point.
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y;
    }
};

// A scale-then-offset map from a canvas's layout space to framebuffer pixels.
struct UiMapping {
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};

    Vec2 Apply(Vec2 p) const { return offset + scale * p; }
    UiRect Apply(const UiRect& r) const { return {Apply(r.min), Apply(r.max)}; }
    // This map after scaling by `s` about the layout point `pivot`.
    UiMapping ScaledAbout(Vec2 pivot, Vec2 s) const {
        return {scale * s, offset + scale * (pivot - s * pivot)};
    }
};

}  // namespace engine
