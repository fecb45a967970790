// The traffic pool: built once from its templates, cars recycled ahead of the
// camera in lane order once the run starts, facing by traffic direction, each
// car held up by the nearest car in its look-ahead volume.
#include "game/world/traffic_pooling.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/run_status.hpp"
#include "game/base/tags.hpp"
#include "game/vehicle/damage_flash.hpp"
#include "game/world/traffic_car.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;

// Each build makes a fresh car with its own collider, which the car component points to. The speed
// is captured by value because the prefab outlives this call. The box is 1.5 high and centred at
// 0.75, so its underside rests on the road.
engine::Prefab CarTemplate(float speed) {
    return {.name = "Car",
            .build = [speed]() -> engine::GameObject& {
                engine::GameObject& root = engine::CreateObject("Car");
                root.SetTag(game::Tags::kTrafficCar);
                auto& body = root.AddComponent<engine::BoxCollider>();
                body.size = {1.8f, 1.5f, 4.0f};
                body.center = {0.0f, 0.75f, 0.0f};
                root.AddComponent<engine::Rigidbody>().isKinematic = true;
                root.AddComponent<DamageFlash>().playerBody = &engine::CreateObject("Body", &root);
                auto& car = root.AddComponent<TrafficCar>();
                car.speed = speed;
                car.bodyCollider = &body;
                return root;
            },
            .position = {0.0, 0.0, -1000.0}};
}

// The fixture's setup is copied into the pool by Build, so a test must change it beforehand. The
// run is shared by pointer, so a test can start it later by setting its flag.
class TrafficPool : public ::testing::Test {
  protected:
    void SetUp() override {
        e->AddService(std::make_unique<engine::Prefs>());
        camera = &engine::CreateObject("Main Camera");
        camera->SetTag(game::Tags::kMainCamera);
    }

    // A pool of `frequencies.size()` templates over lanes at the given x.
    TrafficPooling& Build(std::vector<int> frequencies,
                          std::vector<double> lanes = {-5.25, -1.75, 1.75, 5.25},
                          float speed = 0.0f) {
        pooling = &engine::CreateObject("Pool").AddComponent<TrafficPooling>();
        pooling->run = &run;
        pooling->setup = setup;
        for (double x : lanes) {
            engine::GameObject& lane = engine::CreateObject("Lane");
            lane.transform().SetPosition({x, 0.0, 0.0});
            pooling->trafficLines.push_back(&lane.transform());
        }
        for (int f : frequencies) pooling->trafficCars.push_back({CarTemplate(speed), f});
        // The pool fills itself at its first frame, so its cars exist when Build returns. The run
        // is normally still stopped at this point, which leaves them inactive at the template's
        // position.
        e->RunFrame();
        return *pooling;
    }

    testing_support::TestEngine e;
    engine::GameObject* camera = nullptr;
    RunSetup setup;  // as the pool's run is set up when it is built
    RunStatus run;
    TrafficPooling* pooling = nullptr;
};

TEST_F(TrafficPool, NothingIsRecycledBeforeTheRunStartsThenEveryCarEntersAheadInLaneOrder) {
    Build({2, 3});
    ASSERT_EQ(pooling->pool().size(), 5u);
    e->RunFrames(30);
    for (TrafficCar* car : pooling->pool()) {
        EXPECT_FALSE(car->gameObject().activeSelf());
        EXPECT_DOUBLE_EQ(car->transform().position().z, -1000.0);
    }
    // Moving the camera to 50 tells distance from the camera apart from plain world z: the cars
    // must land between 150 and 349. As both the camera's z and the drawn distance are whole
    // numbers, so is the sum.
    camera->transform().SetPosition({0.0, 3.0, 50.0});
    run.gameStarted = true;
    e->RunFrame();
    const double lanes[] = {-5.25, -1.75, 1.75, 5.25};
    for (size_t i = 0; i < pooling->pool().size(); ++i) {
        const TrafficCar& car = *pooling->pool()[i];
        const engine::DVec3 p = car.transform().position();
        EXPECT_TRUE(car.gameObject().activeSelf());
        EXPECT_DOUBLE_EQ(p.x, lanes[i % 4]) << "car " << i;
        EXPECT_GE(p.z - 50.0, 100.0);
        EXPECT_LE(p.z - 50.0, 299.0);
        EXPECT_EQ(p.z, std::floor(p.z)) << "whole metres ahead";
    }
    EXPECT_EQ(pooling->lastLane(), 0) << "the fifth respawn wraps to lane 0";
}

TEST_F(TrafficPool, TwoWayTrafficTurnsCarsInLanesAtOrLeftOfCentreAndTriplesTheirSpeed) {
    struct Case {
        int modeType;
        bool turned[4];
    };
    // The lane at 0.0 tests the boundary: in two-way traffic a car exactly on the centre is turned
    // too. Turned cars go from speed 10 to 30, and the others stay at 10.
    for (const Case c :
         {Case{0, {false, false, false, false}}, Case{1, {true, true, false, false}}}) {
        SCOPED_TRACE(c.modeType);
        setup.trafficDirection = c.modeType;
        Build({4}, {-1.75, 0.0, 1.75, 5.25}, 10.0f);
        run.gameStarted = true;
        e->RunFrames(2);  // respawned, then driven
        for (size_t i = 0; i < 4; ++i) {
            const TrafficCar& car = *pooling->pool()[i];
            EXPECT_EQ(car.oppositeLane, c.turned[i]) << "lane " << i;
            EXPECT_NEAR(car.transform().forward().z, c.turned[i] ? -1.0f : 1.0f, 1e-5f);
            EXPECT_FLOAT_EQ(car.speed, c.turned[i] ? 30.0f : 10.0f);
        }
        // Both cases share one engine, so the first pool and its cars are removed before the next
        // Build. The run is stopped again so that the new pool starts out unrecycled as well.
        engine::Destroy(pooling->gameObject());
        for (TrafficCar* car : pooling->pool()) engine::Destroy(car->gameObject());
        run.gameStarted = false;
    }
}

TEST_F(TrafficPool, ACarSeesABodyOnlyInTheVolumeAheadOfItInItsOwnLane) {
    // Bodies 1.8 wide and 4 long: the volume is 2.7 wide and reaches 12 past the front.
    struct Case {
        const char* where;
        // Widths: half the volume is 1.35 and half the other body 0.9, so they meet up to 2.25
        // across; 2.0 is seen and 2.5 is not. Lengths: the volume ends 2 + 12 = 14 ahead of the
        // centre, and a car at 15.9 has its rear at 13.9, just inside, while one at 16.1 has it at
        // 14.1.
        double across, along;  // the other car's offset, along this car's way
        std::optional<double> seen;
        bool wreck = false;
    };
    const Case cases[] = {
        {"ahead", 0.0, 10.0, 10.0},
        {"rear just inside the front", 0.0, 15.9, 15.9},
        {"rear just past the front", 0.0, 16.1, std::nullopt},
        {"half in the lane", 2.0, 10.0, 10.0},
        {"mostly in the next lane", 2.5, 10.0, std::nullopt},
        {"the next lane", 3.5, 10.0, std::nullopt},
        {"level", 0.0, 0.0, std::nullopt},
        {"behind, nose in the volume", 0.0, -3.0, std::nullopt},
        {"a wreck ahead", 0.0, 10.0, 10.0, true},
    };
    const engine::Prefab car = CarTemplate(0.0f);
    for (const bool turned : {false, true}) {
        const engine::Quat facing =
            glm::angleAxis(turned ? glm::pi<float>() : 0.0f, engine::Vec3(0.0f, 1.0f, 0.0f));
        const double way = turned ? -1.0 : 1.0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.where) + (turned ? ", turned" : ""));
            // Turned after it is made, as a respawn does.
            engine::GameObject& self = engine::Instantiate(car);
            engine::GameObject& other = engine::Instantiate(car);
            self.transform().SetPositionAndRotation({0.0, 0.0, 500.0}, facing);
            // Offsets are given along the car's own way, so a turned car needs both signs flipped.
            // For 10 ahead the other car stands at z 510 when facing forward and at 490 when
            // turned, and the expected distance is 10 in both.
            other.transform().SetPositionAndRotation({way * c.across, 0.0, 500.0 + way * c.along},
                                                     facing);
            const TrafficCar& ahead = *other.GetComponent<TrafficCar>();
            if (c.wreck) ahead.bodyCollider->SetEnabled(false);
            const std::optional<double> seen =
                self.GetComponent<TrafficCar>()->DistanceIfAhead(ahead);
            EXPECT_EQ(seen.has_value(), c.seen.has_value());
            // A failed EXPECT does not end the test, so both values are checked before they are
            // read.
            if (seen && c.seen) {
                EXPECT_NEAR(*seen, *c.seen, 1e-4);
            }
            engine::Destroy(self);
            engine::Destroy(other);
        }
    }
}

TEST_F(TrafficPool, EachCarIsHeldUpByTheNearestCarAheadInItsLane) {
    Build({3}, {0.0});
    run.gameStarted = true;
    e->RunFrame();
    const std::vector<TrafficCar*>& cars = pooling->pool();
    // The first car has the others 10 and 6 ahead of it, and the nearer one comes last in the
    // pool. Taking the first match in pool order would therefore pick the wrong car. The template
    // speed is zero, so the cars stay where they are put.
    const double z[] = {150.0, 160.0, 156.0};
    for (size_t i = 0; i < 3; ++i) cars[i]->transform().SetPosition({0.0, 0.0, z[i]});
    e->RunFrame();
    EXPECT_EQ(cars[0]->carAhead, cars[2]) << "the nearer of the two in its volume";
    EXPECT_EQ(cars[2]->carAhead, cars[1]);
    EXPECT_EQ(cars[1]->carAhead, nullptr);
}

// Half of five records rounds down to two, so in mode 1 the first two go from 1 to 2 and the pool
// holds 9 cars instead of 7. The doubling is written back to the records themselves, which is why
// the test can read it there.
TEST_F(TrafficPool, ChallengeModeDoublesTheFirstHalfOfTheRecords) {
    struct Case {
        int mode;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{1, {2, 2, 1, 3, 1}}, Case{0, {1, 1, 1, 3, 1}}}) {
        setup.mode = c.mode;
        Build({1, 1, 1, 3, 1});
        std::vector<int> frequencies;
        for (const TrafficCars& r : pooling->trafficCars) frequencies.push_back(r.frequency);
        EXPECT_EQ(frequencies, c.expected) << "mode " << c.mode;
        int total = 0;
        for (int f : c.expected) total += f;
        EXPECT_EQ(pooling->pool().size(), static_cast<size_t>(total));
    }
}

}  // namespace
