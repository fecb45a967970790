#include "content/places/spray.hpp"

#include <cmath>
#include <numbers>

namespace content {
namespace {

using engine::Color;
using engine::Vec3;

constexpr int kRim = 10;  // points round each puff
constexpr float kWheelX_m = 0.72f;

// One puff: a fan from a thick centre to a rim that fades to nothing, so its
// edge is soft without a texture. Both faces, for the view from ahead.
void Puff(engine::MeshData& m, const Vec3& center, float halfWidth, float halfHeight, float alpha) {
    const Color mist(1.0f, 1.0f, 1.0f, alpha);
    const Color clear(1.0f, 1.0f, 1.0f, 0.0f);
    for (const float facing : {-1.0f, 1.0f}) {
        const auto first = static_cast<uint32_t>(m.positions.size());
        m.positions.push_back(center);
        m.colors.push_back(mist);
        for (int i = 0; i < kRim; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRim;
            // Flat along the road: the spray hugs it more than it rises.
            const float y = std::sin(a) * halfHeight;
            m.positions.push_back(
                center + Vec3(std::cos(a) * halfWidth, std::max(y, -0.6f * center.y), 0.0f));
            m.colors.push_back(clear);
        }
        for (int i = 0; i < kRim; ++i) {
            const uint32_t a = first + 1 + static_cast<uint32_t>(i);
            const uint32_t b = first + 1 + static_cast<uint32_t>((i + 1) % kRim);
            // Faces wind clockwise as seen from the side they face (+x right, +y up
            // from behind).
            if (facing < 0.0f) {
                m.indices.insert(m.indices.end(), {first, b, a});
            } else {
                m.indices.insert(m.indices.end(), {first, a, b});
            }
        }
        for (int i = 0; i <= kRim; ++i) m.normals.push_back(Vec3(0.0f, 0.0f, facing));
    }
}

}  // namespace

engine::MeshData BuildSprayMesh() {
    engine::MeshData m;
    struct Layer {
        float back, halfWidth, halfHeight, alpha;
    };
    // Thick at the wheel, wider, higher and thinner as it trails back.
    constexpr Layer kLayers[] = {{0.1f, 0.3f, 0.3f, 0.8f},
                                 {0.55f, 0.48f, 0.55f, 0.55f},
                                 {1.1f, 0.7f, 0.8f, 0.35f},
                                 {kSprayLength_m, 0.95f, 1.0f, 0.16f}};
    for (const float side : {-1.0f, 1.0f}) {
        for (const Layer& l : kLayers) {
            Puff(m, {side * (kWheelX_m + 0.15f * l.back), 0.6f * l.halfHeight, -l.back},
                 l.halfWidth, l.halfHeight, l.alpha);
        }
    }
    return m;
}

}  // namespace content
