#include <gtest/gtest.h>

#include "content/effects/effect_looks.hpp"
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

TEST(Effects, LooksEmitAndFade) {
    for (const ParticleLook& look : ParticleLooks()) {
        int burst = 0;
        for (const Burst& b : look.bursts) burst += b.count;
        EXPECT_TRUE(look.rate_per_s > 0.0f || burst > 0) << look.name;
        EXPECT_TRUE(look.looping == (look.rate_per_s > 0.0f)) << look.name;
        EXPECT_GT(look.lifetimeMin_s, 0.0f) << look.name;
        EXPECT_LE(look.lifetimeMin_s, look.lifetimeMax_s) << look.name;
        // The pool holds everything alive at once.
        const float alive = burst + look.rate_per_s * look.lifetimeMax_s;
        EXPECT_LE(alive, static_cast<float>(look.maxParticles) + 0.5f) << look.name;
        EXPECT_FLOAT_EQ(look.colorOverLife.back().t, 1.0f) << look.name;
        EXPECT_FLOAT_EQ(look.colorOverLife.back().color.w, 0.0f) << look.name << " pops out";
    }
    EXPECT_GT(SkidMarkLook().lifetime_s, 0.0f);
    EXPECT_GT(SkidMarkLook().lift_m, 0.0f);
    EXPECT_EQ(FindMeshFault(BuildFlameCone(2)), "");
    EXPECT_GT(SignedVolume(BuildFlameCone(2)), 0.0f);
    const engine::MeshData shadow = BuildBlobShadow(1);
    EXPECT_EQ(FindMeshFault(shadow), "");
    EXPECT_GT(shadow.normals[0].y, 0.99f);
}

}  // namespace
}  // namespace content
