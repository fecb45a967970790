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

// Strips along the screen's edges that hold no interface: a display cutout,
// rounded corners, a home bar. Framebuffer pixels, like the screen size.
struct UiInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const UiInsets&) const = default;
};

// `r` less the insets (in r's units, y up). Opposite insets together take at
// most half of the rectangle, so a mistaken inset never leaves the interface
// without room.
inline UiRect Inset(const UiRect& r, const UiInsets& in) {
    const auto share = [](float a, float b, float length) {
        a = a > 0.0f ? a : 0.0f;
        b = b > 0.0f ? b : 0.0f;
        const float room = 0.5f * length;
        const float k = a + b > room ? room / (a + b) : 1.0f;
        return Vec2{a * k, b * k};
    };
    const Vec2 x = share(in.left, in.right, r.width());
    const Vec2 y = share(in.bottom, in.top, r.height());
    return {{r.min.x + x.x, r.min.y + y.x}, {r.max.x - x.y, r.max.y - y.y}};
}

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
