/*
 * Makes a wheel by turning a half outline around the x axis. The outline is symmetric in x, and
 * the colour callback picks the material from the edge number, so points and edge numbers must
 * change together.
 */
#include "content/cars/wheel.hpp"

#include <vector>

#include "content/mesh/mesh_builder.hpp"

namespace content {

engine::MeshData BuildWheel(float radius_m, float width_m, const CarDetail& detail,
                            const engine::Color& rim) {
    const float r = radius_m;
    const float hw = width_m * 0.5f;
    const engine::Color rimDark = rim * engine::Color(0.45f, 0.45f, 0.48f, 1.0f);
    std::vector<Vec2> profile;
    EdgeColor color;
    if (detail.wheelSidewalls) {
        const float dish = 0.025f;
        const float wall = 0.035f;
        // Points are distance along the axle, then radius; edge i joins points i and i + 1. Edges
        // 0 and 6 are the sunken discs, 1 and 5 the rim lips, 2 and 4 the tyre walls, 3 the tread.
        // The width must exceed twice wall, or the tread would fold over.
        profile = {{-hw + dish, 0.0f},     {-hw + dish, 0.62f * r}, {-hw, 0.72f * r},
                   {-hw + wall, r},        {hw - wall, r},          {hw, 0.72f * r},
                   {hw - dish, 0.62f * r}, {hw - dish, 0.0f}};
        // Alternate rim segments read as spokes at a glance.
        color = [rim, rimDark](int edge, int segment) {
            // An even segment count keeps the alternation unbroken where the circle closes.
            if (edge == 0 || edge == 6) return segment % 2 == 0 ? rim : rimDark;
            if (edge == 1 || edge == 5) return rim;
            return edge == 3 ? tone::kTyre : tone::kTyreWall;
        };
    } else {
        profile = {{-hw, 0.0f}, {-hw, 0.6f * r}, {-hw, r}, {hw, r}, {hw, 0.6f * r}, {hw, 0.0f}};
        color = [rim](int edge, int) {
            if (edge == 0 || edge == 4) return rim;
            return edge == 2 ? tone::kTyre : tone::kTyreWall;
        };
    }
    MeshBuilder b;
    b.Lathe(profile, Vec3(0.0f), engine::kRight, detail.wheelSegments, color);
    return b.Take();
}

}  // namespace content
