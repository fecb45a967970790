// Car effects that run by themselves: the spark pool, the crash blink, the
// dissolve-in, the wheels and the blob shadow.
#include <gtest/gtest.h>

#include "engine/platform/device.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "game/base/tags.hpp"
#include "game/util/accessibility.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/damage_flash.hpp"
#include "game/vehicle/dissolve_over_time.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"
#include "game/vehicle/player_shadow.hpp"
#include "game/vehicle/player_wheels_rotation.hpp"
#include "support/test_engine.hpp"

using namespace engine;
using namespace game;

namespace {

// Runs one car effect at a time on a bare set of objects, at fifty frames a second, so that
// durations can be checked as frame counts of 0.02 s. A test first sets the effect's public
// fields, then runs frames and reads the objects it drives: particle positions, an active flag, a
// material value or a rotation. The blink tests derive from the same fixture, add a builder for a
// car with its flash, and repeat the timeline with time running and standing still.
class CarEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        e->AddService(std::make_unique<Device>(DeviceOverrides{.systemMemoryMb = 4096}));
        e->AddService(std::make_unique<Prefs>());
    }
    testing_support::TestEngine e{1.0 / 50.0};
};

TEST_F(CarEffects, SparkPoolBurstsWholeThenStopsAtTheFirstBusySpark) {
    auto& fx = CreateObject("Body").AddComponent<PlayerFx>();
    // The pool gets its sparks from this builder. playOnAwake is off so that they start idle;
    // otherwise the first burst would meet a busy spark.
    fx.contactSparkle = {.name = "Spark", .build = []() -> GameObject& {
                             GameObject& o = CreateObject("Spark");
                             auto& p = o.AddComponent<ParticleSystem>();
                             p.playOnAwake = false;
                             p.loop = false;
                             p.duration = 0.5f;
                             p.startLifetime = RandomRange(0.3f);
                             return o;
                         }};
    e->RunFrame();
    const auto& pool = fx.sparklePool();
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_EQ(pool[0]->transform().parent()->gameObject().name(), "All Contact Particles");
    EXPECT_FALSE(pool[0]->emission.enabled);

    fx.CollisionParticles({1.0, 0.5, 20.0});
    for (ParticleSystem* spark : pool) {
        EXPECT_TRUE(spark->isPlaying());
        EXPECT_EQ(spark->transform().position(), DVec3(1.0, 0.5, 20.0));
    }
    e.RunSeconds(0.1);
    // Spark 0 still has most of its 0.5 s to play, so the walk ends before it has moved anything;
    // even the last spark keeps its old place.
    fx.CollisionParticles({3.0, 0.5, 30.0});
    EXPECT_EQ(pool[4]->transform().position(), DVec3(1.0, 0.5, 20.0))
        << "busy first spark: nothing";

    pool[0]->Stop();
    pool[0]->Clear();
    // Longer than duration and lifetime together, 0.5 + 0.3 s, so the whole pool is idle again.
    e.RunSeconds(2.0);
    for (ParticleSystem* spark : pool) ASSERT_FALSE(spark->isPlaying());
    pool[2]->Play();  // a later spark still busy
    // Sparks 0 and 1 burst, spark 2 is playing and ends the walk, so spark 3 is left where it was
    // though it is idle.
    fx.CollisionParticles({5.0, 0.5, 40.0});
    EXPECT_EQ(pool[0]->transform().position(), DVec3(5.0, 0.5, 40.0));
    EXPECT_EQ(pool[1]->transform().position(), DVec3(5.0, 0.5, 40.0));
    EXPECT_NE(pool[3]->transform().position(), DVec3(5.0, 0.5, 40.0));
}

// Real seconds: a pause (time scale 0) blinks the same as normal time.
class DamageFlashBlink : public CarEffects, public ::testing::WithParamInterface<float> {
  protected:
    DamageFlash& MakeFlash(GameObject*& body) {
        Engine::BuildScope scope(*e);
        GameObject& traffic = CreateObject("Traffic");
        // A child of the object that carries the flash: hiding the body must not deactivate the
        // component that has to show it again.
        body = &CreateObject("Body", &traffic);
        DamageFlash& flash = traffic.AddComponent<DamageFlash>();
        flash.playerBody = body;
        flash.disableTime = 1.0f;
        flash.SetEnabled(false);  // as the traffic car does when it is made
        return flash;
    }
};

// Plain TEST_F, so the fixture's parameter must not be read here. Sixty frames are 1.2 s, past the
// flash's 1 s, which lets it end inside the loop.
TEST_F(DamageFlashBlink, WithReducedMotionTheCarStaysShownAndTheFlashStillEnds) {
    Accessibility::SetReducedMotion(true);
    GameObject* body = nullptr;
    DamageFlash& flash = MakeFlash(body);
    flash.SetEnabled(true);
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_TRUE(body->activeSelf()) << frame;
        e->RunFrame();
    }
    EXPECT_FALSE(flash.enabled());
}

TEST_P(DamageFlashBlink, BlinksEveryTenthsAndEndsVisible) {
    GameObject* body = nullptr;
    DamageFlash& flash = MakeFlash(body);
    Time::SetTimeScale(GetParam());
    flash.SetEnabled(true);
    // Sample the body's visibility every frame for 1.2 s (50 frames a second).
    std::string timeline;
    for (int frame = 0; frame < 60; ++frame) {
        // Sampled before the frame runs, so the first mark shows that enabling the flash hides the
        // body at once.
        timeline += body->activeSelf() ? '#' : '.';
        e->RunFrame();
    }
    // Hidden for 0.15 s (about 8 frames), shown for 0.15 s, four times; then shown for good.
    int changes = 0;
    for (size_t i = 1; i < timeline.size(); ++i) changes += timeline[i] != timeline[i - 1];
    EXPECT_EQ(timeline.front(), '.');
    // Four hidden and four shown stretches, hidden first, make eight runs with seven changes
    // between them.
    EXPECT_EQ(changes, 7) << timeline;
    // Sample 51 falls at 1.02 s, just past disableTime.
    EXPECT_EQ(timeline.substr(51), std::string(9, '#')) << timeline;
    EXPECT_FALSE(flash.enabled());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DamageFlashBlink, ::testing::Values(1.0f, 0.0f),
                         [](const auto& row) {
                             return std::string(row.param > 0.0f ? "Running" : "Paused");
                         });

TEST_F(CarEffects, DissolveStepsDownToSolidThenShowsTheRealBody) {
    CameraController* chaseOf = nullptr;
    GameObject* realBodyOf = nullptr;
    GameObject* copyOf = nullptr;
    DissolveOverTime* dissolveOf = nullptr;
    {
        Engine::BuildScope scope(*e);
        GameObject& cameraObject = CreateObject("Main Camera");
        cameraObject.SetTag(game::Tags::kMainCamera);
        cameraObject.AddComponent<Camera>();
        chaseOf = &cameraObject.AddComponent<CameraController>();
        chaseOf->SetEnabled(false);
        realBodyOf = &CreateObject("Body");
        copyOf = &CreateObject("DissolveCopy");
        copyOf->SetActive(false);
        dissolveOf = &copyOf->AddComponent<DissolveOverTime>();
        dissolveOf->_material = Material::Create(Shader::Dissolve);
        dissolveOf->go = realBodyOf;
    }
    CameraController& chase = *chaseOf;
    GameObject& realBody = *realBodyOf;
    GameObject& copy = *copyOf;
    DissolveOverTime& dissolve = *dissolveOf;
    e->RunFrame();  // a steady 50 frames a second from here
    // Activating the copy already leaves the value at 0.96, hides the real body and raises the
    // switching flag, all before a frame runs.
    copy.SetActive(true);
    EXPECT_FALSE(realBody.activeSelf());
    EXPECT_TRUE(chase.playerCarSwitching);
    EXPECT_NEAR(dissolve._material->GetFloat("_Dissolve"), 0.96f, 1e-4);
    std::vector<float> values;
    // Capped at 100 frames so that a dissolve that never ends fails the size check and does not
    // hang.
    while (copy.activeSelf() && values.size() < 100) {
        e->RunFrame();
        values.push_back(dissolve._material->GetFloat("_Dissolve"));
    }
    ASSERT_GE(values.size(), 2u);
    EXPECT_NEAR(values[0], 0.92f, 1e-4) << "0.04 a frame at 50 frames a second";
    // 0.96 / 0.04 = 24 frames reach 0, and the 25th swaps the copy for the body; so the value at
    // size - 2, index 23, is the first 0.
    EXPECT_NEAR(values[values.size() - 2], 0.0f, 1e-4);
    EXPECT_EQ(values.size(), 25u) << "the body shows one frame after the value reaches 0";
    EXPECT_TRUE(realBody.activeSelf());
    EXPECT_FALSE(chase.playerCarSwitching);
}

TEST_F(CarEffects, WheelsTurnWithSpeedAndRadius) {
    GameObject& car = CreateObject("Car");
    GameObject& driver = CreateObject("Driver");
    driver.SetActive(false);  // only its speed is read here
    auto& controller = driver.AddComponent<PlayerController>();
    auto& small = CreateObject("Wheel", &car).AddComponent<PlayerWheelsRotation>();
    auto& large = CreateObject("Wheel", &car).AddComponent<PlayerWheelsRotation>();
    small.playerRef = large.playerRef = &controller;
    small.wheelRadius = 0.3f;
    large.wheelRadius = 0.6f;
    e->RunFrames(5);
    EXPECT_EQ(small.transform().localRotation(), Quat(1, 0, 0, 0)) << "still at speed 0";
    controller.currentSpeed = 1.0f;
    e->RunFrames(3);
    const float smallAngle = glm::angle(small.transform().localRotation());
    const float largeAngle = glm::angle(large.transform().localRotation());
    // Three frames of 0.02 s at five times the speed over the radius: 0.3 / 0.3 = 1 radian for the
    // small wheel, and half that for the one twice as large.
    EXPECT_NEAR(smallAngle, 3 * 0.02f * 5.0f / 0.3f, 1e-4);
    EXPECT_NEAR(largeAngle * 2.0f, smallAngle, 1e-4);
}

TEST_F(CarEffects, ShadowHoldsRoadHeightAndFollowsOnlyTheHeading) {
    GameObject& car = CreateObject("Car");
    GameObject& shadowObject = CreateObject("Shadow", &car);
    shadowObject.transform().SetLocalPosition({0.2, 0.0, -0.3});
    auto& shadow = shadowObject.AddComponent<PlayerShadow>();
    shadow.playerRef = &car;
    e->RunFrame();
    car.transform().SetPosition({3.0, 0.7, 100.0});
    car.transform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    e->RunFrame();
    // The car's own height of 0.7 has no part in this figure.
    EXPECT_NEAR(shadowObject.transform().position().y, -0.5, 1e-6) << "road height plus offset";
    car.transform().SetEulerAngles({5.0f, 20.0f, 3.0f});  // the car leans; the shadow does not
    e->RunFrame();
    const Vec3 euler = shadowObject.transform().eulerAngles();
    EXPECT_NEAR(euler.y, 20.0f, 1e-3);
    // An angle of zero may come back as just under 360; adding 1 before the wrap puts both sides
    // of zero near 1.
    EXPECT_NEAR(std::fmod(euler.x + 1.0f, 360.0f), 1.0f, 1e-3);
}

}  // namespace
