// A run in the snowy mountains drives through its first tunnel (400 m to
// 600 m): the chunks there are laid as tunnel, the sky is shut out while the
// camera is inside and the snow stops, and nothing in the tunnel touches the car.
#include <gtest/gtest.h>

#include "content/assembly/shared_assets.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/world/precipitation_fall.hpp"
#include "game/world/road_spawner.hpp"
#include "game/world/tunnel_shade.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;

TEST(TunnelRun, TheAutopilotDrivesThroughATunnelUnderItsRoofUntouched) {
    testing_support::GameDriver game({.scene = SceneIndex::kGameplay,
                                      .autopilot = true,
                                      .place = "mountains",
                                      .weather = "snow"});
    GameManager& gm = *GameManager::Instance;
    const TunnelShade& shade = *game.engine.FindObjectOfType<TunnelShade>();
    engine::GameObject* snow =
        &game.engine.FindObjectOfType<PrecipitationFall>()->snow->gameObject();
    auto cameraZ = [] { return engine::Camera::main()->transform().position().z; };

    float deepest = 0.0f;
    bool snowedInside = false;
    bool snowedOutside = false;
    int tunnelChunksSeen = 0;
    for (int frame = 0; frame < 60 * 60 && cameraZ() < 700.0; ++frame) {
        game.engine.RunFrame();
        deepest = std::max(deepest, shade.Cover());
        const double z = cameraZ();
        if (z > 440.0 && z < 560.0) snowedInside |= snow->activeSelf();
        if (z > 100.0 && z < 350.0) snowedOutside |= snow->activeSelf();
        for (engine::GameObject* chunk : game.engine.FindObjectOfType<RoadSpawner>()->roads) {
            const double start = chunk->transform().position().z;
            // Chunks 4-5 and, laid a kilometre ahead, 13-14.
            const bool inTunnel =
                (start > 350.0 && start < 550.0) || (start > 1250.0 && start < 1450.0);
            const auto& material = chunk->GetComponent<engine::MeshRenderer>()->sharedMaterial;
            EXPECT_EQ(material == content::Materials().tunnelRoad, inTunnel)
                << "chunk at " << start;
            tunnelChunksSeen += inTunnel;
        }
    }
    EXPECT_GE(cameraZ(), 700.0) << "the car should be through the tunnel within a minute";
    EXPECT_GT(tunnelChunksSeen, 0);
    EXPECT_FLOAT_EQ(deepest, 1.0f);
    EXPECT_FLOAT_EQ(shade.Cover(), 0.0f);  // out again
    EXPECT_TRUE(snowedOutside);
    EXPECT_FALSE(snowedInside);
    EXPECT_EQ(gm.hits(), 0.0f) << "nothing in the tunnel is solid";
}

}  // namespace
