// The road and sky dome movers follow the car's speed in scaled time.
#include "engine/core/time.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/road_movement.hpp"
#include "game/world/skydome_movement.hpp"
#include "world_fixture.hpp"

namespace {

using engine::DVec3;

// Runs the two movers against one PlayerController whose currentSpeed the tests set by hand, then
// compares positions after a fixed number of frames. The road object is turned by 90 degrees, so a
// mover working along the world's axes would end up in the wrong place. Both movers only read the
// controller, so its car can stay inactive.
class WorldMovementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The car stays inactive: only its speed is read, its own model never runs.
        engine::GameObject& car = engine::CreateObject("Car");
        car.SetActive(false);
        controller = &car.AddComponent<game::PlayerController>();
        engine::GameObject& road = engine::CreateObject("Road");
        road.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // its own -z is world -x
        road.AddComponent<game::RoadMovement>().playerController = controller;
        roadT = &road.transform();
        engine::GameObject& dome = engine::CreateObject("Skydome");
        dome.transform().SetPosition({0.0, 0.0, 145.0});
        dome.AddComponent<game::SkydomeMovement>().playerController = controller;
        domeT = &dome.transform();
    }
    // Each frame advances 0.05 s, which makes ten frames exactly half a second of scaled time.
    testing_support::TestEngine e{0.05};
    game::PlayerController* controller = nullptr;
    engine::Transform* roadT = nullptr;
    engine::Transform* domeT = nullptr;
};

TEST_F(WorldMovementTest, RoadGoesBackAtOneAndAHalfTimesAndTheDomeForwardAtTheCarsSpeed) {
    controller->currentSpeed = 40.0f;
    e->RunFrames(10);  // 0.5 s
    // 40 x 1.5 x 0.5 s = 30 backwards along the road's own axis, which is world -x. The dome goes
    // 40 x 0.5 s = 20 forwards.
    EXPECT_NEAR(roadT->position().x, -30.0, 1e-3);
    EXPECT_NEAR(roadT->position().z, 0.0, 1e-3) << "along its own axis, not the world's";
    EXPECT_NEAR(domeT->position().z, 145.0 + 20.0, 1e-3);
}

TEST_F(WorldMovementTest, BothStandStillAtZeroSpeedOrWhilePaused) {
    // The speed has not been set yet, so these ten frames cover the standstill.
    e->RunFrames(10);
    controller->currentSpeed = 40.0f;
    // From here the car has speed but scaled time does not advance. Positions are compared exactly
    // and only at the end, so a drift in either half fails the test.
    engine::Time::SetTimeScale(0.0f);
    e->RunFrames(10);
    EXPECT_EQ(roadT->position(), DVec3(0.0));
    EXPECT_EQ(domeT->position(), DVec3(0.0, 0.0, 145.0));
}

}  // namespace
