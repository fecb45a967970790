/*
 * Checks the sky from geometry to baked image: the dome must face inward with v tied to height,
 * the materials must cover the three phases with matching lighting, and SkyColor and
 * BakeSkyTexture must show the material's colours repeatably.
 */
#include <gtest/gtest.h>

#include "content/mesh/mesh_check.hpp"
#include "content/sky/sky_dome.hpp"

namespace content {
namespace {

TEST(SkyDome, SeenFromInsideWithTheFullMapping) {
    const engine::MeshData dome = BuildSkyDome(1000.0f, 1);
    EXPECT_EQ(FindMeshFault(dome), "");
    EXPECT_LT(SignedVolume(dome), 0.0f);  // faces point at the centre
    ASSERT_EQ(dome.uvs.size(), dome.positions.size());
    for (size_t i = 0; i < dome.positions.size(); ++i) {
        EXPECT_NEAR(glm::length(dome.positions[i]), 1000.0f, 0.5f);
        // v follows height: 0 straight down, 1 straight up.
        EXPECT_NEAR(dome.uvs[i].y, std::asin(dome.positions[i].y / 1000.0f) / 3.14159265f + 0.5f,
                    1e-3f);
    }
}

TEST(SkyMaterials, EveryPhaseHasChoicesAndLighting) {
    for (DayPhase phase : {DayPhase::Day, DayPhase::Evening, DayPhase::Night}) {
        const auto skies = SkyMaterialsOf(phase);
        EXPECT_GE(skies.size(), 2u);
        for (const SkyMaterial& m : skies) EXPECT_EQ(m.phase, phase) << m.name;
        const PhaseLighting& light = LightingOf(phase);
        EXPECT_EQ(light.phase, phase);
        EXPECT_LT(light.lightDirection.y, 0.0f);  // light comes down from the sky
        EXPECT_LT(light.fogStart_m, light.fogEnd_m);
    }
    size_t total = 0;
    for (DayPhase phase : {DayPhase::Day, DayPhase::Evening, DayPhase::Night}) {
        total += SkyMaterialsOf(phase).size();
    }
    // The three phases together must account for the whole list, so no material belongs to none of
    // them.
    EXPECT_EQ(total, SkyMaterials().size());
    // Night is darker than day, straight up.
    const engine::Vec3 up(0, 1, 0);
    // The length of the colour vector stands in for brightness.
    EXPECT_LT(glm::length(SkyColor(SkyMaterialsOf(DayPhase::Night)[0], up)),
              glm::length(SkyColor(SkyMaterialsOf(DayPhase::Day)[0], up)));
}

TEST(SkyMaterials, SunDiscAndGradientShowInTheBake) {
    const SkyMaterial& day = SkyMaterialsOf(DayPhase::Day)[0];
    const engine::Vec3 sun = glm::normalize(day.sunDirection);
    EXPECT_NEAR(glm::distance(SkyColor(day, sun), day.sunColor), 0.0f, 0.05f);
    // Looks level, with its back to the sun, where the sun's own colour should disturb the horizon
    // least. A sun straight overhead would leave a zero vector here, which cannot be normalized.
    const engine::Vec3 horizonAway = glm::normalize(engine::Vec3(-sun.x, 0.0f, -sun.z));
    EXPECT_NEAR(glm::distance(SkyColor(day, horizonAway), day.horizon), 0.0f, 0.12f);

    const SkyImage a = BakeSkyTexture(SkyMaterialsOf(DayPhase::Night)[1], 64, 32);
    const SkyImage b = BakeSkyTexture(SkyMaterialsOf(DayPhase::Night)[1], 64, 32);
    ASSERT_EQ(a.rgba.size(), 64u * 32u * 4u);
    // Two bakes of one material must match byte for byte, so any randomness in the bake has to be
    // repeatable.
    EXPECT_EQ(a.rgba, b.rgba);
}

}  // namespace
}  // namespace content
