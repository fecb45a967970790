#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/mesh/mesh_check.hpp"
#include "content/pickups/pickup_models.hpp"

namespace content {
namespace {

TEST(Pickups, EachKindIsAValidReadableSolid) {
    for (int k = 0; k < kPickupKindCount; ++k) {
        const PickupModel p = BuildPickup(static_cast<PickupKind>(k), 2);
        EXPECT_EQ(static_cast<int>(p.kind), k);
        EXPECT_EQ(FindMeshFault(p.mesh), "") << p.name;
        EXPECT_GT(SignedVolume(p.mesh), 0.0f) << p.name;
        const engine::Bounds b = p.mesh.ComputeBounds();
        // About a metre across reads as a few pixels more than a car's lamp at 100 m.
        EXPECT_GE(std::max(b.size.x, b.size.y), 1.0f) << p.name;
        EXPECT_GT(p.motion.hoverHeight_m, p.motion.bobAmplitude_m + b.size.y * 0.5f) << p.name;
        EXPECT_GT(p.motion.spin_deg_per_s, 0.0f) << p.name;
        EXPECT_GE(p.trigger.size.x, b.size.x) << p.name;
    }
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// What a pickup's outline looks like from the road, turned `degrees` about the
// up axis as its spin turns it: its triangles filled into a grid over the
// outline's larger side, centred, so size tells nothing and shape everything.
constexpr int kGrid = 48;
using Silhouette = std::vector<bool>;

Silhouette OutlineAt(const engine::MeshData& mesh, float degrees) {
    const float a = glm::radians(degrees);
    std::vector<engine::Vec2> points;
    for (const engine::Vec3& p : mesh.positions)
        points.emplace_back(p.x * std::cos(a) + p.z * std::sin(a), p.y);
    engine::Vec2 lo{1e9f}, hi{-1e9f};
    for (const engine::Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float side = std::max(hi.x - lo.x, hi.y - lo.y);
    const engine::Vec2 corner = (lo + hi) * 0.5f - engine::Vec2(side * 0.5f);
    Silhouette cells(kGrid * kGrid, false);
    auto edge = [](engine::Vec2 a0, engine::Vec2 b0, engine::Vec2 p) {
        return (b0.x - a0.x) * (p.y - a0.y) - (b0.y - a0.y) * (p.x - a0.x);
    };
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const engine::Vec2 v[3] = {points[mesh.indices[t]], points[mesh.indices[t + 1]],
                                   points[mesh.indices[t + 2]]};
        for (int y = 0; y < kGrid; ++y) {
            for (int x = 0; x < kGrid; ++x) {
                const engine::Vec2 p = corner + engine::Vec2(x + 0.5f, y + 0.5f) * (side / kGrid);
                const float e0 = edge(v[0], v[1], p), e1 = edge(v[1], v[2], p),
                            e2 = edge(v[2], v[0], p);
                if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                    cells[static_cast<size_t>(y * kGrid + x)] = true;
            }
        }
    }
    return cells;
}

// Share of the two outlines' cells that only one of them covers.
float Unlike(const Silhouette& a, const Silhouette& b) {
    int either = 0, one = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        either += a[i] || b[i];
        one += a[i] != b[i];
    }
    return either == 0 ? 0.0f : static_cast<float>(one) / static_cast<float>(either);
}

// Spinning at their own rates, any two kinds may show any two sides at once:
// every pairing of sides must still differ in outline, not only in colour.
TEST(Pickups, EachKindHasAnOutlineOfItsOwnFromEverySide) {
    constexpr float kLeastUnlike = 0.2f;
    std::vector<std::vector<Silhouette>> sides(kPickupKindCount);
    std::vector<std::string> names;
    for (int k = 0; k < kPickupKindCount; ++k) {
        const PickupModel p = BuildPickup(static_cast<PickupKind>(k), 0);
        names.push_back(p.name);
        for (int degrees = 0; degrees < 180; degrees += 15)
            sides[static_cast<size_t>(k)].push_back(OutlineAt(p.mesh, static_cast<float>(degrees)));
    }
    for (size_t a = 0; a < sides.size(); ++a) {
        for (size_t b = a + 1; b < sides.size(); ++b) {
            float least = 1.0f;
            for (const Silhouette& sa : sides[a])
                for (const Silhouette& sb : sides[b]) least = std::min(least, Unlike(sa, sb));
            EXPECT_GE(least, kLeastUnlike) << names[a] << " and " << names[b];
        }
    }
}

}  // namespace
}  // namespace content
