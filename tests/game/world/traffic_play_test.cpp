// Traffic in the running game: a hit by the player slows time for a moment and
// leaves a wreck to drive through, and a minute's run keeps cars in play ahead.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/base/tags.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/gameplay_traffic.hpp"
#include "game/vehicle/damage_flash.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/show_after_time.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

// The hit is staged by hand: a second traffic pool is built with known slowdown values, and the
// player's collider is passed straight to the car's collision handler. The checks then follow one
// car through the hit, the end of slow motion, a respawn, and a second hit during a pause.
TEST(TrafficPlay, APlayerHitSlowsTimeForRealSecondsThenTheWreckBlinks) {
    testing_support::HeadlessGame game;
    GameManager& gm = *GameManager::Instance;
    while (!gm.gameStarted) game.engine.RunFrame();
    const toml::table data = toml::parse("slowdown_factor = 0.25\nslowdown_time = 0.5\n");
    TrafficPooling& pool = BuildGameplayTraffic(ReadTrafficData(data), 0);
    // The pool recycles cars once the run it points to has started. The game manager's run is
    // already under way here, so two frames are enough for the pool to fill and bring its first
    // car into play.
    pool.run = &gm;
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

    // At 60 frames a second the 0.5 s slowdown ends between frame 27 (0.45 s) and frame 31 (about
    // 0.52 s). Counted in slowed time at factor 0.25 it would last 2 real seconds, or 120 frames,
    // and the checks after the next four frames would fail.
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
    // Forty frames are about 0.67 s, so the slowdown runs out while the game is paused. Its end
    // must still clear the player's hit flag, but must not put the time scale back to 1, which
    // would break the pause.
    engine::Time::SetTimeScale(0.0f);
    game.engine.RunFrames(40);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(gm.playerController->playerCarHit);
}

TEST(TrafficPlay, AMinuteOfAutopilotKeepsTrafficInPlayAheadOfTheCamera) {
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(),
                                       testing_support::AutopilotGameOptions());
    game.engine.RunFrame();
    const auto* pool = game.engine.FindObjectOfType<TrafficPooling>();
    ASSERT_NE(pool, nullptr) << "the gameplay scene builds its traffic";
    EXPECT_GE(pool->pool().size(), 20u);

    // Starts above any count the pool can give, so the first sample taken replaces it. Samples
    // come once per 60 frames, and those before the run starts are skipped because no car has been
    // recycled into play yet.
    int leastAhead = 1000;
    for (int second = 0; second < 60; ++second) {
        game.engine.RunFrames(60);
        if (!GameManager::Instance->gameStarted) continue;
        const double cameraZ =
            engine::FindWithTag(game::Tags::kMainCamera)->transform().position().z;
        int ahead = 0;
        for (const TrafficCar* car : pool->pool()) {
            const double dz = car->transform().position().z - cameraZ;
            // An inactive car keeps its place in the pool's list and may still have a position
            // within range, so distance alone is not enough to count it.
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
        // With the pool switched off no other car is recycled onto the road during the drive. Its
        // spawn method can still be called directly, which is how the parked car is made whole and
        // active before it is moved into place.
        pool->SetEnabled(false);  // only the parked car is on the road
        for (TrafficCar* other : pool->pool()) other->gameObject().SetActive(false);
        TrafficCar& car = *pool->pool()[0];
        pool->SpawnTrafficCar(car);
        const engine::DVec3 player = gm.playerController->transform().position();
        car.transform().SetPosition(
            {player.x + c.offsetX, car.transform().position().y, player.z + 40.0});
        // Immobilized makes the car keep the speed set here, so it stays parked at zero instead of
        // returning to its cruising speed.
        car.immobilized = true;
        car.speed = 0.0f;
        // The car stands 40 m ahead and the drive goes on to 60 m, so the player is 20 m past it
        // when hits and close calls are read. Stopping sooner could miss a call counted after
        // passing.
        while (gm.playerController->transform().position().z < player.z + 60.0)
            game.engine.RunFrame();
        EXPECT_FLOAT_EQ(gm.hits(), c.hits) << "offset " << c.offsetX;
        EXPECT_EQ(gm.playerController->closeCall, c.closeCalls) << "offset " << c.offsetX;
    }
}

// The road emptied of traffic and pickups, for scripted placements.
struct EmptyRoad {
    // Waits for the run to start, then takes every pooled car, pickup and coin row out of play.
    // Only the traffic pool is switched off; the pickup pool keeps running.
    EmptyRoad() {
        while (!GameManager::Instance->gameStarted) game.engine.RunFrame();
        pool = game.engine.FindObjectOfType<TrafficPooling>();
        pickups = game.engine.FindObjectOfType<PickupPooling>();
        pool->SetEnabled(false);
        for (TrafficCar* car : pool->pool()) car->gameObject().SetActive(false);
        for (Pickup* p : pickups->pool()) p->gameObject().SetActive(false);
        for (ShowAfterTime* row : pickups->rows()) row->gameObject().SetActive(false);
    }
    // Hands out the next unused car of the pool and keeps its height. A test that takes a car from
    // the pool directly must advance the same counter, or a later call would move a car already
    // placed.
    TrafficCar& Car(float cruise, double x, double z) {
        TrafficCar& car = *pool->pool()[used++];
        car.gameObject().SetActive(true);
        car.transform().SetPosition({x, car.transform().position().y, z});
        car.speed = cruise;
        car.immobilized = false;
        return car;
    }
    // Where the pools measure from: the chase view's anchor behind the car.
    double AnchorZ() const {
        return engine::FindWithTag(game::Tags::kViewAnchor)->transform().position().z;
    }
    testing_support::HeadlessGame game;
    TrafficPooling* pool = nullptr;
    PickupPooling* pickups = nullptr;
    size_t used = 0;
};

// The fast car closes at 8 m/s from 20 m behind. Over 300 frames, or 5 s, it would gain 40 m and
// pass right through the slow one if nothing held it up.
TEST(TrafficPlay, AFasterCarQueuesBehindASlowerOneUntilTheLaneClears) {
    EmptyRoad road;
    road.pool->SetEnabled(true);  // it links each car to the car ahead
    const double z = road.AnchorZ() + 150.0;
    TrafficCar& slow = road.Car(12.0f, 1.75, z + 20.0);
    TrafficCar& fast = road.Car(20.0f, 1.75, z);
    slow.immobilized = fast.immobilized = true;  // keep the speeds set here
    double leastGap = 1e9;
    for (int frame = 0; frame < 300; ++frame) {
        road.game.engine.RunFrame();
        leastGap =
            std::min(leastGap, slow.transform().position().z - fast.transform().position().z);
    }
    EXPECT_FLOAT_EQ(fast.speed, 12.0f) << "held up at the slower car's speed";
    EXPECT_EQ(fast.carAhead, &slow);
    // Half the sum of the two lengths is the distance between centres at which the bodies touch, 4
    // m for two cars 4 m long.
    EXPECT_GT(leastGap, 0.5 * (slow.bodyCollider->size.z + fast.bodyCollider->size.z))
        << "it never drives into the car ahead";

    slow.transform().SetPosition({-5.25, 0.0, z + 20.0});  // the lane clears
    fast.immobilized = false;
    road.game.engine.RunFrames(2);
    EXPECT_EQ(fast.carAhead, nullptr);
    EXPECT_FLOAT_EQ(fast.speed, fast.cruisingSpeed()) << "back to its own speed";
}

TEST(TrafficPlay, ARespawnOntoACarTakesTheNextLaneOrWaits) {
    EmptyRoad road;
    // The distance the next respawn draws, replayed from the same seed.
    engine::Random::InitState(11);
    // The pool draws whole metres from 100 to 299, so the same seed and range give the same
    // distance here. No frame runs in this test, so the anchor stays put and z holds for both
    // respawns.
    const double z = road.AnchorZ() + engine::Random::Range(100, 300);
    const int firstLane =
        (road.pool->lastLane() + 1) % static_cast<int>(road.pool->trafficLines.size());
    const double x0 = road.pool->trafficLines[firstLane]->position().x;
    TrafficCar& blocker = road.Car(0.0f, x0, z + 3.0);
    TrafficCar& car = *road.pool->pool()[road.used++];
    engine::Random::InitState(11);
    road.pool->SpawnTrafficCar(car);
    EXPECT_TRUE(car.gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(car.transform().position().z, z) << "the distance drawn";
    EXPECT_NE(car.transform().position().x, x0) << "the lane after the one taken";
    EXPECT_EQ(road.pool->lastLane(), (firstLane + 1) % 4);

    // Every lane taken at every distance it tries: the car waits out of play.
    for (const auto* marker : road.pool->trafficLines) {
        // Three cars per lane, 10 m apart, fill the drawn distance and the places beyond it. With
        // four lanes that takes twelve more cars from the pool.
        for (double dz : {0.0, 10.0, 20.0}) road.Car(0.0f, marker->position().x, z + dz);
    }
    blocker.gameObject().SetActive(true);
    TrafficCar& late = *road.pool->pool()[road.used++];
    late.gameObject().SetActive(false);
    engine::Random::InitState(11);
    road.pool->SpawnTrafficCar(late);
    EXPECT_FALSE(late.gameObject().activeSelf());
}

TEST(TrafficPlay, APickupIsPlacedClearOfCarsAndMovedOnWhenOneComesToIt) {
    EmptyRoad road;
    const double z = road.AnchorZ() + 120.0;
    Pickup& pickup = *road.pickups->pool()[0];
    pickup.gameObject().SetActive(true);
    pickup.transform().SetPosition({1.75, pickup.transform().position().y, z});
    TrafficCar& car = road.Car(20.0f, 1.75, z - 15.0);
    car.immobilized = true;
    // In 60 frames at 20 m/s the car covers 20 m from 15 m behind the pickup, so it reaches that
    // spot and ends about 5 m beyond it.
    road.game.engine.RunFrames(60);  // the car drives up to the pickup's place
    EXPECT_TRUE(pickup.gameObject().activeSelf());
    EXPECT_NE(pickup.transform().position().x, 1.75) << "moved to another lane";
    EXPECT_DOUBLE_EQ(pickup.transform().position().z, z) << "at the same distance";
    EXPECT_FALSE(pickup.GetComponent<engine::BoxCollider>()->bounds().Intersects(
        car.bodyCollider->bounds()));
}

}  // namespace
