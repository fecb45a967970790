// Traffic in the running game: a hit by the player slows time for a moment and
// leaves a wreck to drive through, and a minute's run keeps cars in play ahead.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/gameplay_traffic.hpp"
#include "game/scenes/tags.hpp"
#include "game/vehicle/car_body_motion.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

TEST(TrafficPlay, APlayerHitSlowsTimeForRealSecondsThenTheWreckBlinks) {
    testing_support::HeadlessGame game;
    GameManager& gm = *GameManager::Instance;
    while (!gm.gameStarted) game.engine.RunFrame();
    const toml::table data = toml::parse("slowdown_factor = 0.25\nslowdown_time = 0.5\n");
    TrafficPooling& pool = BuildGameplayTraffic(data, 0);
    game.engine.RunFrames(2);
    TrafficCar& car = *pool.pool()[0];
    ASSERT_TRUE(car.gameObject().activeInHierarchy());
    const float speed = car.speed;

    const engine::ContactPoint contact{.point = car.transform().position()};
    car.OnCollisionEnter(engine::Collision(*gm.bodyCollider, gm._rigidbody, {&contact, 1}));
    EXPECT_TRUE(car.immobilized);
    EXPECT_TRUE(gm.playerController->playerCarHit);
    EXPECT_FALSE(car.bodyCollider->enabled()) << "the player drives through the wreck";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);

    game.engine.RunFrames(27);  // 0.45 real seconds
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f) << "slow motion counts real seconds";
    EXPECT_FALSE(car.GetComponent<DamageFlash>()->enabled());
    game.engine.RunFrames(4);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(gm.playerController->playerCarHit);
    EXPECT_TRUE(car.GetComponent<DamageFlash>()->enabled());
    EXPECT_FLOAT_EQ(car.speed, speed) << "immobilized keeps the speed it had";
    EXPECT_FALSE(car.bodyCollider->enabled());

    pool.SpawnTrafficCar(car);
    EXPECT_FALSE(car.immobilized);
    EXPECT_TRUE(car.bodyCollider->enabled()) << "whole again at its next respawn";

    // Paused in the middle of a second hit's slow motion: the pause holds.
    car.OnCollisionEnter(engine::Collision(*gm.bodyCollider, gm._rigidbody, {&contact, 1}));
    engine::Time::SetTimeScale(0.0f);
    game.engine.RunFrames(40);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(gm.playerController->playerCarHit);
}

TEST(TrafficPlay, AMinuteOfAutopilotKeepsTrafficInPlayAheadOfTheCamera) {
    game::GameOptions options = testing_support::HeadlessGameOptions();
    options.autopilot = true;
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(), options);
    game.engine.RunFrame();
    const auto* pool = game.engine.FindObjectOfType<TrafficPooling>();
    ASSERT_NE(pool, nullptr) << "the gameplay scene builds its traffic";
    EXPECT_GE(pool->pool().size(), 20u);

    int leastAhead = 1000;
    for (int second = 0; second < 60; ++second) {
        game.engine.RunFrames(60);
        if (!GameManager::Instance->gameStarted) continue;
        const double cameraZ =
            engine::FindWithTag(game::Tags::kMainCamera)->transform().position().z;
        int ahead = 0;
        for (const TrafficCar* car : pool->pool()) {
            const double dz = car->transform().position().z - cameraZ;
            if (car->gameObject().activeInHierarchy() && dz > 0.0 && dz <= 325.0) ++ahead;
        }
        leastAhead = std::min(leastAhead, ahead);
    }
    EXPECT_GE(leastAhead, 10) << "cars stay in play ahead of the camera all run long";
}

// A car parked ahead of the player at an x offset: driving into it (offset 0)
// is a hit and no close call; passing beside it is a close call and no hit.
TEST(TrafficPlay, ACrashNeverCountsACloseCallButACleanPassStillDoes) {
    struct Case {
        double offsetX;
        float hits;
        int closeCalls;
    } const cases[] = {{0.0, 1.0f, 0}, {2.6, 0.0f, 1}};
    for (const Case& c : cases) {
        testing_support::HeadlessGame game;
        GameManager& gm = *GameManager::Instance;
        while (!gm.gameStarted) game.engine.RunFrame();
        auto* pool = game.engine.FindObjectOfType<TrafficPooling>();
        pool->SetEnabled(false);  // only the parked car is on the road
        for (TrafficCar* other : pool->pool()) other->gameObject().SetActive(false);
        TrafficCar& car = *pool->pool()[0];
        pool->SpawnTrafficCar(car);
        const engine::DVec3 player = gm.playerController->transform().position();
        car.transform().SetPosition(
            {player.x + c.offsetX, car.transform().position().y, player.z + 40.0});
        car.immobilized = true;
        car.speed = 0.0f;
        while (gm.playerController->transform().position().z < player.z + 60.0)
            game.engine.RunFrame();
        EXPECT_FLOAT_EQ(gm.hits(), c.hits) << "offset " << c.offsetX;
        EXPECT_EQ(gm.playerController->closeCall, c.closeCalls) << "offset " << c.offsetX;
    }
}

}  // namespace
