// The horn: the nearest car ahead in the player's lane moves over to a lane
// beside it with room, its own right first; nothing moves when no car is
// ahead or no lane beside it has room.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/run_status.hpp"
#include "game/base/tags.hpp"
#include "game/vehicle/damage_flash.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;

constexpr double kLanes[] = {-5.25, -1.75, 1.75, 5.25};

engine::Prefab StandingCar() {
    return {.name = "Car",
            .build = []() -> engine::GameObject& {
                engine::GameObject& root = engine::CreateObject("Car");
                root.SetTag(game::Tags::kTrafficCar);
                auto& body = root.AddComponent<engine::BoxCollider>();
                body.size = {1.8f, 1.5f, 4.0f};
                body.center = {0.0f, 0.75f, 0.0f};
                root.AddComponent<engine::Rigidbody>().isKinematic = true;
                root.AddComponent<DamageFlash>().playerBody = &engine::CreateObject("Body", &root);
                root.AddComponent<TrafficCar>().bodyCollider = &body;
                return root;
            },
            .position = {0.0, 0.0, -1000.0}};
}

// A car on the road: where it stands, and whether it comes the other way.
struct Placed {
    double x;
    double z;
    bool oncoming = false;
};

struct HornCase {
    const char* name;
    double playerX;
    std::vector<Placed> cars;
    std::optional<size_t> moves;  // which car moves over
    double to = 0.0;              // and where to
    bool twoWay = false;
};

class HornRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        e->AddService(std::make_unique<engine::Prefs>());
        engine::CreateObject("Main Camera").SetTag(game::Tags::kMainCamera);
    }

    // The cars stand still where the case puts them; the run has not started,
    // so the pool recycles none of them.
    void Place(const std::vector<Placed>& cars, bool twoWay) {
        pool = &engine::CreateObject("Pool").AddComponent<TrafficPooling>();
        pool->run = &run;
        pool->setup.trafficDirection = twoWay ? 1 : TrafficDirection::kOneWay;
        for (const double x : kLanes) {
            engine::GameObject& lane = engine::CreateObject("Lane");
            lane.transform().SetPosition({x, 0.0, 0.0});
            pool->trafficLines.push_back(&lane.transform());
        }
        pool->trafficCars.push_back({StandingCar(), static_cast<int>(cars.size()) + 1});
        e->RunFrame();
        for (size_t i = 0; i < cars.size(); ++i) {
            TrafficCar& car = *pool->pool()[i];
            car.transform().SetPosition({cars[i].x, 0.0, cars[i].z});
            car.oppositeLane = cars[i].oncoming;
            car.gameObject().SetActive(true);
        }
    }

    double X(size_t car) const { return pool->pool()[car]->transform().position().x; }

    testing_support::TestEngine e;
    RunStatus run;
    TrafficPooling* pool = nullptr;
};

class Horn : public HornRoad, public ::testing::WithParamInterface<HornCase> {};

TEST_P(Horn, TheCarAheadInTheLaneMovesOverWhenALaneBesideItHasRoom) {
    const HornCase& c = GetParam();
    Place(c.cars, c.twoWay);
    TrafficCar* moved = pool->MakeWayFor({c.playerX, 0.0, 0.0});
    ASSERT_EQ(moved != nullptr, c.moves.has_value());
    if (c.moves) {
        EXPECT_EQ(moved, pool->pool()[*c.moves]);
    }
    e.RunSeconds(pool->moveOverSeconds + 0.1);
    for (size_t i = 0; i < c.cars.size(); ++i) {
        const double expected = c.moves == i ? c.to : c.cars[i].x;
        EXPECT_NEAR(X(i), expected, 1e-9) << "car " << i;
        EXPECT_FALSE(pool->pool()[i]->laneTarget()) << "car " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Horn,
    ::testing::Values(
        HornCase{"ToTheRightWhenItIsFree", 1.75, {{1.75, 30}}, 0, 5.25},
        HornCase{"ToTheLeftWhenTheRightIsTaken", 1.75, {{1.75, 30}, {5.25, 34}}, 0, -1.75},
        HornCase{"NowhereWhenBothAreTaken", 1.75, {{1.75, 30}, {5.25, 26}, {-1.75, 33}}},
        HornCase{
            "RoomMeansACarLengthClearBeforeAndBehind", 1.75, {{1.75, 30}, {5.25, 38}}, 0, 5.25},
        HornCase{"NoneWhenNoCarIsAheadInTheLane", 1.75, {{1.75, -8}, {5.25, 30}, {-1.75, 30}}},
        HornCase{"NoneBeyondTheHornsReach", 1.75, {{1.75, 75}}},
        HornCase{"TheNearestOfTwoAhead", 1.75, {{1.75, 50}, {1.75, 20}}, 1, 5.25},
        HornCase{"FromTheOuterLaneOnlyInwards", 5.25, {{5.25, 30}}, 0, 1.75},
        HornCase{"AnOncomingCarKeepsToItsOwnRight", -1.75, {{-1.75, 40, true}}, 0, -5.25, true},
        HornCase{"AnOncomingCarNeverCrossesToTheOtherSide",
                 -1.75,
                 {{-1.75, 40, true}, {-5.25, 42, true}},
                 std::nullopt,
                 0.0,
                 true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HornRoad, ALaneChangeEasesOverAndACarMovingInTakesItsNewLane) {
    Place({{1.75, 30}, {1.75, 36}}, false);
    ASSERT_EQ(pool->MakeWayFor({1.75, 0.0, 0.0}), pool->pool()[0]);
    e.RunSeconds(pool->moveOverSeconds / 2);
    EXPECT_NEAR(X(0), (1.75 + 5.25) / 2, 0.1) << "half way at half time";
    // The first car is leaving the lane: the second is now ahead, and the
    // right lane counts as taken by the car moving into it.
    EXPECT_EQ(pool->MakeWayFor({1.75, 0.0, 0.0}), pool->pool()[1]);
    e.RunSeconds(pool->moveOverSeconds);
    EXPECT_NEAR(X(0), 5.25, 1e-9);
    EXPECT_NEAR(X(1), -1.75, 1e-9);
}

TEST_F(HornRoad, AWreckStaysAndARespawnEndsAMove) {
    Place({{1.75, 30}, {5.25, 60}}, false);
    pool->pool()[0]->bodyCollider->SetEnabled(false);  // hit by the player
    EXPECT_EQ(pool->MakeWayFor({1.75, 0.0, 0.0}), nullptr);
    ASSERT_EQ(pool->MakeWayFor({5.25, 0.0, 30.0}), pool->pool()[1]);
    pool->SpawnTrafficCar(*pool->pool()[1]);
    EXPECT_FALSE(pool->pool()[1]->laneTarget());
    const double respawnedAt = X(1);
    e.RunSeconds(pool->moveOverSeconds);
    EXPECT_DOUBLE_EQ(X(1), respawnedAt);
}

}  // namespace
