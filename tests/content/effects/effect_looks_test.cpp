/*
 * Checks the effect data and meshes: particle looks must emit something, fit in their pool and
 * fade to nothing, skid marks must last and sit above the road, and the flame cone and blob shadow
 * must be valid meshes facing the right way.
 */
#include "content/effects/effect_looks.hpp"

#include <gtest/gtest.h>

#include "content/mesh/mesh_check.hpp"

namespace content {
namespace {

TEST(Effects, LooksEmitAndFade) {
    for (const ParticleLook& look : ParticleLooks()) {
        int burst = 0;
        for (const Burst& b : look.bursts) burst += b.count;
        EXPECT_TRUE(look.rate_per_s > 0.0f || burst > 0) << look.name;
        // A look with a steady rate must loop, and one that lives on bursts alone must not.
        EXPECT_TRUE(look.looping == (look.rate_per_s > 0.0f)) << look.name;
        EXPECT_GT(look.lifetimeMin_s, 0.0f) << look.name;
        EXPECT_LE(look.lifetimeMin_s, look.lifetimeMax_s) << look.name;
        // The pool holds everything alive at once.
        const float alive = burst + look.rate_per_s * look.lifetimeMax_s;
        // A burst of 10 plus 20 per second living 1.5 s needs room for 40.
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
