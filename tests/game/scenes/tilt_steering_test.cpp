// Steering by tilt in a whole run, with a scripted sensor: the car changes
// lanes as the phone rolls, holds its lane inside the dead zone, and the arrow
// buttons give way. And the choice and sensitivity as the profile keeps them.
#include <gtest/gtest.h>

#include <cmath>

#include "content/road/road_layout.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/vehicle/steering_choice.hpp"
#include "support/headless_game.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;
using content::road::LaneCenterX;

// Right by 20 degrees for as long as the car takes to cross one lane at the
// default sensitivity, then 2 degrees (inside the dead zone), then back left.
constexpr const char* kLaneChangeScript = "0:0,1:20,1.63:2,3:-20,3.63:0";

struct TiltRun {
    TiltRun(bool chooseTilt, const char* script) : game(Options(script)) {
        if (chooseTilt) engine::PlayerPrefs::SetInt(ProfileKeys::SteeringTilt, 1);
    }
    static engine::LaunchOptions Options(const char* script) {
        engine::LaunchOptions o = testing_support::HeadlessOptions();
        o.device.platform = engine::RuntimePlatform::Android;  // where the arrows are drawn
        std::string error;
        if (script) o.tilt = engine::TiltScript::Parse(script, &error);
        return o;
    }
    // The game's clock, which the script follows.
    void RunUntil(double seconds) {
        while (game.engine.time().unscaledTime + 1e-9 < seconds) game.engine.RunFrame();
    }
    double CarX() const {
        return GameManager::Instance->playerController->transform().position().x;
    }
    // Whether the player sees the hold button in that slot of the car's input.
    bool Shown(UIController* PlayerInput::*slot) const {
        const PlayerInput& input = *GameManager::Instance->playerController->playerInput;
        return (input.*slot)->gameObject().activeInHierarchy();
    }

    testing_support::HeadlessGame game;
};

TEST(TiltSteering, RollingThePhoneMovesTheCarOneLaneAndBack) {
    TiltRun run(true, kLaneChangeScript);
    run.game.engine.RunFrame();
    // The seed puts the car in a lane with room to its right.
    const double start = run.CarX();
    ASSERT_LT(start, LaneCenterX(3));
    run.RunUntil(0.9);
    EXPECT_NEAR(run.CarX(), start, 1e-6) << "level: the car keeps its starting lane";
    EXPECT_FALSE(run.Shown(&PlayerInput::left));
    EXPECT_FALSE(run.Shown(&PlayerInput::right));
    EXPECT_TRUE(run.Shown(&PlayerInput::brake)) << "only the arrows give way";
    EXPECT_TRUE(run.Shown(&PlayerInput::brake2));

    run.RunUntil(2.0);
    const double settled = run.CarX();
    EXPECT_NEAR(settled, start + content::road::kLaneWidth_m, 0.3) << "one lane to the right";
    run.RunUntil(2.95);
    EXPECT_NEAR(run.CarX(), settled, 1e-6) << "a 2 degree roll is inside the dead zone";

    run.RunUntil(4.5);
    EXPECT_NEAR(run.CarX(), start, 0.3) << "and back to the left";
}

// The choice steers only where there is a sensor, and only when chosen: the
// same roll moves nothing otherwise, and the arrows stay.
TEST(TiltSteering, WithoutTheChoiceOrWithoutASensorTheArrowsStayAndTiltMovesNothing) {
    const struct {
        bool chosen;
        const char* script;
    } cases[] = {{false, kLaneChangeScript}, {true, nullptr}};
    for (const auto& c : cases) {
        TiltRun run(c.chosen, c.script);
        run.game.engine.RunFrame();
        const double start = run.CarX();
        run.RunUntil(2.0);
        EXPECT_NEAR(run.CarX(), start, 1e-6) << c.chosen;
        EXPECT_TRUE(run.Shown(&PlayerInput::left)) << c.chosen;
        EXPECT_TRUE(run.Shown(&PlayerInput::right)) << c.chosen;
    }
}

// On a phone the arrows steer unless tilt does; with tilt they are gone.
TEST(TiltSteering, OnAPhoneTiltTakesOverFromTheArrowButtons) {
    testing_support::HeadlessGame game(TiltRun::Options("0:20"));
    engine::PlayerPrefs::SetInt(ProfileKeys::SteeringTilt, 1);
    game.engine.RunFrames(30);
    const PlayerInput& input = *GameManager::Instance->playerController->playerInput;
    EXPECT_FALSE(input.steersWithButtons());
    EXPECT_GT(input.horizontalInput, 0.5f);
}

TEST(TiltSteering, LeavingTheRunStopsTheTiltSteeringTheAxis) {
    TiltRun run(true, "0:20");
    run.RunUntil(0.5);
    EXPECT_GT(engine::Input::GetAxis("Horizontal"), 0.5f);
    run.game.engine.LoadScene(SceneIndex::kMainMenu);
    run.game.engine.RunFrames(2);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
}

class SteeringProfile : public ::testing::Test {
  protected:
    SteeringProfile() {
        engine::Log::SetMinimumLevel(engine::Log::Level::Error);
        engine->AddService(std::make_unique<engine::Prefs>());
        input = &engine->AddService(std::make_unique<engine::InputSystem>(*engine));
    }
    testing_support::TestEngine engine;
    engine::InputSystem* input = nullptr;
};

TEST_F(SteeringProfile, TiltSteersOnlyWhenChosenOnADeviceWithASensor) {
    for (bool chosen : {false, true}) {
        for (bool sensor : {false, true}) {
            SteeringChoice::ChooseTilt(chosen);
            input->accelerometer().SetPresent(sensor);
            EXPECT_EQ(SteeringChoice::TiltChosen(), chosen);
            EXPECT_EQ(SteeringChoice::TiltAvailable(), sensor);
            EXPECT_EQ(SteeringChoice::TiltSteers(), chosen && sensor) << chosen << sensor;
        }
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::SteeringTilt), 1);
}

// (A stored value out of range is the launch's profile check's to mend.)
TEST_F(SteeringProfile, TheSensitivityIsTheDefaultUntilTheSliderStoresOne) {
    EXPECT_EQ(SteeringChoice::Sensitivity(), ProfileKeys::DefaultTiltSensitivity);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ProfileKeys::TiltSensitivity));
    SteeringChoice::SetSensitivity(0.0f);
    EXPECT_EQ(SteeringChoice::Sensitivity(), 0.0f) << "gentlest is a choice, not an absence";
    SteeringChoice::SetSensitivity(0.8f);
    EXPECT_EQ(SteeringChoice::Sensitivity(), 0.8f);
}

TEST_F(SteeringProfile, AHigherSensitivityNeedsLessRollForFullSteering) {
    EXPECT_FLOAT_EQ(SteeringChoice::SettingsFor(0.0f).fullLock_deg, 40.0f);
    EXPECT_FLOAT_EQ(SteeringChoice::SettingsFor(1.0f).fullLock_deg, 12.0f);
    EXPECT_GT(SteeringChoice::SettingsFor(0.5f).fullLock_deg, 12.0f);
    EXPECT_LT(SteeringChoice::SettingsFor(0.5f).fullLock_deg, 40.0f);
    EXPECT_LT(SteeringChoice::SettingsFor(1.0f).deadZone_deg, 12.0f);
}

}  // namespace
