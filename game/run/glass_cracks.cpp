#include "game/run/glass_cracks.hpp"

#include <array>
#include <cmath>

#include "engine/core/math.hpp"

namespace game {

using namespace engine;

namespace {

// One splinter from the impact point: its direction, its length as a share of
// the rectangle's height, and the bend it takes half-way (degrees).
struct Splinter {
    float degrees;
    float length;
    float bend;
};
constexpr std::array<Splinter, 9> kSplinters{{
    {8, 0.62f, 9},
    {47, 0.48f, -7},
    {86, 0.55f, 6},
    {131, 0.70f, -10},
    {168, 0.52f, 8},
    {205, 0.66f, -6},
    {248, 0.44f, 11},
    {290, 0.60f, -8},
    {328, 0.50f, 7},
}};
// Ring fragments: the distance from the impact (share of the height) and the
// first splinter they join to the next one.
struct RingPiece {
    float radius;
    int from;
};
constexpr std::array<RingPiece, 10> kRingPieces{{
    {0.07f, 0},
    {0.07f, 1},
    {0.07f, 2},
    {0.07f, 4},
    {0.07f, 5},
    {0.07f, 7},
    {0.17f, 0},
    {0.17f, 3},
    {0.17f, 6},
    {0.30f, 4},
}};

Vec2 Direction(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// A point of splinter `s` at `distance` pixels from the impact, on its bent path.
Vec2 AlongSplinter(const Splinter& s, Vec2 impact, float height, float distance) {
    const float half = s.length * height * 0.5f;
    const Vec2 knee = impact + Direction(s.degrees) * half;
    if (distance <= half) return impact + Direction(s.degrees) * distance;
    return knee + Direction(s.degrees + s.bend) * (distance - half);
}

void AddStroke(UiBatch& batch, Vec2 a, Vec2 b, float width, const UiRect& clip,
               const ShapeStyle& style) {
    const Vec2 along = b - a;
    const float length = glm::length(along);
    if (length <= 0.0f) return;
    const Vec2 n = Vec2{-along.y, along.x} / length * (width * 0.5f);
    batch.AddShapePolygon({a + n, b + n, b - n, a - n}, clip, style);
}

}  // namespace

void GlassCracks::Populate(UiBatch& batch, const UiDrawContext& where) {
    const UiRect px = where.pixels();
    const float height = px.height();
    const Vec2 origin = px.min + impact * px.size();
    const float width = lineWidth * where.pixelsPerUnit();
    const Color light = drawColor();
    const ShapeStyle lightStyle{.top = light, .bottom = light};
    const Color dark{0.0f, 0.0f, 0.0f, light.a * 0.6f};
    const ShapeStyle darkStyle{.top = dark, .bottom = dark};
    // A dark edge under each light one gives the cracks depth on any backdrop.
    const Vec2 shade{width * 0.6f, -width * 0.6f};
    auto stroke = [&](Vec2 a, Vec2 b, float w) {
        AddStroke(batch, a + shade, b + shade, w, px, darkStyle);
        AddStroke(batch, a, b, w, px, lightStyle);
    };
    for (const Splinter& s : kSplinters) {
        const float full = s.length * height;
        constexpr int kPieces = 4;
        for (int i = 0; i < kPieces; ++i) {
            const float d0 = full * static_cast<float>(i) / kPieces;
            const float d1 = full * static_cast<float>(i + 1) / kPieces;
            const float taper = 1.0f - 0.18f * static_cast<float>(i);
            stroke(AlongSplinter(s, origin, height, d0), AlongSplinter(s, origin, height, d1),
                   width * taper);
        }
    }
    for (const RingPiece& r : kRingPieces) {
        const Splinter& a = kSplinters[static_cast<size_t>(r.from)];
        const Splinter& b = kSplinters[static_cast<size_t>(r.from + 1) % kSplinters.size()];
        const float d = r.radius * height;
        stroke(AlongSplinter(a, origin, height, d), AlongSplinter(b, origin, height, d * 1.08f),
               width * 0.7f);
    }
}

}  // namespace game
