#include <gtest/gtest.h>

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
