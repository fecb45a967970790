// The buildings' windows follow the time of day: they light up as night
// falls, easing in, and go dull again by day.
#include "game/world/lit_windows.hpp"

#include <gtest/gtest.h>

#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/skybox_blender.hpp"
#include "support/test_engine.hpp"

namespace game {
namespace {

using engine::Color;

TEST(LitWindows, FollowTheTimeOfDayEasingIntoEachPhase) {
    testing_support::TestEngine engine;
    auto& blender = engine::CreateObject("Sky").AddComponent<SkyboxBlender>();
    blender.directionalLight = &engine::CreateObject("Sun").AddComponent<engine::Light>();
    blender._renderer = &engine::CreateObject("Dome").AddComponent<engine::MeshRenderer>();
    for (auto* set : {&blender.dayMaterials, &blender.eveningMaterials, &blender.nightMaterials}) {
        set->push_back(engine::Material::Create(engine::Shader::Sky));
    }
    blender._materials.resize(3);
    auto& windows = engine::CreateObject("Windows").AddComponent<LitWindows>();
    windows.windows = engine::Material::Create(engine::Shader::Unlit);
    windows.timeOfDay = &blender;
    windows.glow = {Color(0.3f, 0.4f, 0.5f, 1.0f), Color(0.6f, 0.5f, 0.4f, 1.0f),
                    Color(1.0f, 0.9f, 0.6f, 1.0f)};
    windows.fadeSeconds = 2.0f;
    engine->RunFrame();
    EXPECT_EQ(windows.windows->color, windows.glow[0]);  // the run opens by day, no fade

    const int phases[] = {1, 2, 0, 1};
    for (int phase : phases) {
        const Color before = windows.windows->color;
        blender.ChangeSkybox();
        ASSERT_EQ(blender.PhaseShown(), phase);
        engine.RunSeconds(1.0);
        // Half way through the fade: between the two looks, on the way.
        const Color half = windows.windows->color;
        for (int c = 0; c < 3; ++c) {
            const float lo = std::min(before[c], windows.glow[phase][c]);
            const float hi = std::max(before[c], windows.glow[phase][c]);
            EXPECT_GE(half[c], lo - 1e-5f) << "phase " << phase;
            EXPECT_LE(half[c], hi + 1e-5f) << "phase " << phase;
        }
        EXPECT_NE(half, windows.glow[phase]) << "phase " << phase;
        engine.RunSeconds(1.1);
        EXPECT_EQ(windows.windows->color, windows.glow[phase]) << "phase " << phase;
    }
}

}  // namespace
}  // namespace game
