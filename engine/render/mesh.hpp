#pragma once
// CPU-side mesh data, built by code (content/) and uploaded by the renderer.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 size{0.0f};
    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    Vec3 extents() const { return size * 0.5f; }
};

// Front faces wind so that normalize(cross(b - a, c - a)) points outward. Space
// is y-up with +x right and +z forward (the direction of travel).
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;  // per-vertex tint, multiplied with the material colour
    std::vector<Vec2> uvs;      // optional: empty or one per vertex
    std::vector<uint32_t> indices;

    Bounds ComputeBounds() const;
};

}  // namespace engine
