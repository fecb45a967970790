#include "content/places/raindrop.hpp"

#include <cmath>
#include <numbers>

namespace content {

engine::MeshData BuildRaindropMesh() {
    constexpr int kRim = 8;
    engine::MeshData m;
    m.positions.push_back({0.0f, 0.0f, 0.0f});
    m.colors.push_back({1.0f, 1.0f, 1.0f, 0.25f});
    for (int i = 0; i < kRim; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRim;
        // A drop sags a little: rounder below than above.
        const float y = std::sin(a) * (std::sin(a) < 0.0f ? 0.55f : 0.45f);
        m.positions.push_back({0.5f * std::cos(a), y, 0.0f});
        m.colors.push_back({0.72f, 0.76f, 0.8f, 0.8f});
    }
    for (uint32_t i = 0; i < kRim; ++i) {
        // Clockwise as the driver sees it (+x right, +y up, looking along +z).
        m.indices.insert(m.indices.end(), {0u, 1u + (i + 1) % kRim, 1u + i});
    }
    m.normals.assign(m.positions.size(), {0.0f, 0.0f, -1.0f});
    return m;
}

}  // namespace content
