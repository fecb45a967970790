// The desert's heat shimmer: only over the desert's road, as strong as its
// share of a blend, by day, half in the evening, never at night; and it wavers.
#include "game/world/heat_shimmer.hpp"

#include <gtest/gtest.h>

#include "content/assembly/shimmer_object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "game/world/skybox_blender.hpp"
#include "support/test_engine.hpp"

namespace game {
namespace {

using content::Place;

// Each test drives a viewer along a looping eight-chunk route and reads the shimmer after the
// frame has run. No time of day is set here, so unless a test sets one the strength is the
// desert's share alone.
class HeatShimmerRun : public ::testing::Test {
  protected:
    void SetUp() override {
        viewer = &engine::CreateObject("Camera").transform();
        shimmer = &engine::CreateObject("Shimmer").AddComponent<HeatShimmer>();
        shimmer->band = &content::BuildShimmerObject();
        // Desert from chunk 0, blending into the city over chunks 2 and 3.
        shimmer->route = PlaceRoute({{Place::Desert, 4}, {Place::City, 4}}, 2);
        shimmer->viewer = viewer;
    }

    // Moves the viewer and then runs one frame, so Strength, Shown and the band's material read
    // afterwards belong to the new position. The x of 1.75 is off centre on purpose: a band that
    // copied the viewer's x would fail the check for 0.
    void At(double z) {
        viewer->SetPosition({1.75, 2.5, z});
        engine->RunFrame();
    }
    bool Shown() const { return shimmer->band->gameObject().activeSelf(); }

    testing_support::TestEngine engine;
    engine::Transform* viewer = nullptr;
    HeatShimmer* shimmer = nullptr;
};

TEST_F(HeatShimmerRun, LiesOverTheDesertsRoadAsStrongAsItsShare) {
    // The cases fit a linear share: 1 up to 200, falling to 0 at 400, so 250 gives 0.75 and 350
    // gives 0.25. From 600 it climbs back towards the desert that follows when the route repeats,
    // so 650 gives 0.25 again.
    const std::pair<double, float> cases[] = {{50.0, 1.0f},  {250.0, 0.75f}, {350.0, 0.25f},
                                              {450.0, 0.0f}, {650.0, 0.25f}, {750.0, 0.75f}};
    for (const auto& [z, strength] : cases) {
        At(z);
        EXPECT_NEAR(shimmer->Strength(), strength, 1e-4f) << "at " << z;
        EXPECT_EQ(Shown(), strength > 0.0f) << "at " << z;
        if (!Shown()) continue;
        const engine::DVec3 band = shimmer->band->transform().position();
        EXPECT_DOUBLE_EQ(band.x, 0.0);  // over the carriageway, not the camera's lane
        EXPECT_DOUBLE_EQ(band.z, z);
        // The alpha wavers, so it may stray 21% from glare times strength: at strength 0.75
        // anything from about 0.59 to 0.91 of glare passes.
        EXPECT_NEAR(shimmer->band->material().color.a, shimmer->glare * strength,
                    0.21f * shimmer->glare * strength);
    }
}

TEST_F(HeatShimmerRun, FollowsTheSunAndWavers) {
    auto& blender = engine::CreateObject("Sky").AddComponent<SkyboxBlender>();
    blender.directionalLight = &engine::CreateObject("Sun").AddComponent<engine::Light>();
    blender._renderer = &engine::CreateObject("Dome").AddComponent<engine::MeshRenderer>();
    for (auto* set : {&blender.dayMaterials, &blender.eveningMaterials, &blender.nightMaterials}) {
        set->push_back(engine::Material::Create(engine::Shader::Sky));
    }
    blender._materials.resize(3);
    shimmer->timeOfDay = &blender;
    // 50, 60 and 70 all lie where the desert's share is 1, so the strengths 1, 0.5 and 0 below
    // come from the phase alone.
    At(50.0);
    EXPECT_FLOAT_EQ(shimmer->Strength(), 1.0f);
    // It tips and breathes from frame to frame.
    const engine::Quat tilt = shimmer->band->transform().rotation();
    const float alpha = shimmer->band->material().color.a;
    // The viewer stands still for these frames, so a changed tilt or alpha can only come from time
    // passing.
    for (int i = 0; i < 20; ++i) engine->RunFrame();
    EXPECT_NE(shimmer->band->transform().rotation(), tilt);
    EXPECT_NE(shimmer->band->material().color.a, alpha);
    blender.ChangeSkybox();
    At(60.0);
    EXPECT_FLOAT_EQ(shimmer->Strength(), 0.5f);
    blender.ChangeSkybox();
    At(70.0);
    EXPECT_FLOAT_EQ(shimmer->Strength(), 0.0f);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace game
