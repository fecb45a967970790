// The pickups in the whole game: a minute of autopilot driving collects some,
// and the game runs on through the pickups, the traffic and the end of the run.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

TEST(PickupRun, AMinuteOfAutopilotCollectsPickups) {
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(),
                                       testing_support::AutopilotGameOptions());
    PickupPooling* pool = game.engine.FindObjectOfType<PickupPooling>();
    ASSERT_NE(pool, nullptr) << "the gameplay scene builds its pickups";
    GameManager& gm = *GameManager::Instance;
    PlayerController& car = *gm.playerController;

    // The autopilot does not dodge traffic, so the run may end early; the
    // frames keep running through the end panels all the same.
    int collected = 0;
    int nitroRefills = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        std::vector<bool> wasActive;
        for (const Pickup* p : pool->pool()) wasActive.push_back(p->gameObject().activeSelf());
        const float nosBefore = car.nos;
        game.engine.RunFrame();
        nitroRefills += car.nos == 100.0f && nosBefore < 100.0f && car.nos > nosBefore + 1.0f;
        for (size_t i = 0; i < wasActive.size(); ++i) {
            const Pickup& p = *pool->pool()[i];
            const double behind = car.transform().position().z - p.transform().position().z;
            // Hidden while the car is at it: collected, not recycled.
            collected += wasActive[i] && !p.gameObject().activeSelf() && std::abs(behind) < 5.0;
        }
    }
    ASSERT_EQ(pool->pool().size(), 11u) << "the counts of pickups.toml";
    ASSERT_EQ(pool->rows().size(), 4u);
    EXPECT_TRUE(gm.gameStarted);
    EXPECT_GT(collected, 0);
    EXPECT_GT(car.collectedCoins + nitroRefills + car.collectedStars, 0);
    for (const Pickup* p : pool->pool()) {
        if (!p->gameObject().activeSelf()) continue;
        const double ahead =
            p->transform().position().z - engine::Camera::main()->transform().position().z;
        EXPECT_GE(ahead, -15.0);
        EXPECT_LE(ahead, 325.0);
    }
}

}  // namespace
