// Tilt steering in the engine: which device axis is sideways for each way the
// screen is turned, the dead zone and full lock, the scripted sensor, and the
// accelerometer feeding the "Horizontal" axis.
#include "engine/input/tilt.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/tilt_script.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace engine;
using O = ScreenOrientation;

constexpr float g = kStandardGravity;
const float kSin20 = std::sin(20.0f * Mathf::Deg2Rad);
const float kCos20 = std::cos(20.0f * Mathf::Deg2Rad);

// Readings written out in the device's own axes, as a sensor reports them:
// a phone rolled 20 degrees with its right-hand side (as the player sees
// the screen) lowered, for each way the screen can be turned.
TEST(Tilt, EachOrientationReadsItsOwnDeviceAxisAsSideways) {
    const struct {
        O orientation;
        Vec3 reading;
        float tilt_deg;
    } cases[] = {
        // Upright portrait: the device's right edge goes down, gravity swings to -x.
        {O::Portrait, {-g * kSin20, g * kCos20, 0}, 20},
        {O::Portrait, {g * kSin20, g * kCos20, 0}, -20},
        // Upside down: the device's left edge is now on the player's right.
        {O::PortraitFlipped, {g * kSin20, -g * kCos20, 0}, 20},
        // Landscape, the device's right edge up: its top edge is on the player's left.
        {O::Landscape, {g * kCos20, g * kSin20, 0}, 20},
        {O::Landscape, {g * kCos20, -g * kSin20, 0}, -20},
        // The other landscape: the top edge is on the player's right.
        {O::LandscapeFlipped, {-g * kCos20, -g * kSin20, 0}, 20},
        // Lying flat, or leaning back without a roll, is level.
        {O::Landscape, {0, 0, g}, 0},
        {O::Portrait, {0, 0.5f * g, 0.86f * g}, 0},
        // A roll reads the same however far the phone leans back (here 60 degrees).
        {O::Landscape, {0.5f * g * kCos20, g * kSin20, 0.866f * g * kCos20}, 20},
        // No reading yet reads level, not as a division by zero.
        {O::Landscape, {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(SidewaysTilt_deg(c.reading, c.orientation), c.tilt_deg, 1e-3f)
            << static_cast<int>(c.orientation) << " " << c.reading.x << "," << c.reading.y;
    }
}

TEST(Tilt, AScriptedRollReadsBackAsTheSameRollInEveryOrientation) {
    for (O o : {O::Portrait, O::PortraitFlipped, O::Landscape, O::LandscapeFlipped}) {
        for (float tilt : {-75.0f, -20.0f, 0.0f, 7.5f, 45.0f}) {
            const Vec3 reading = AccelerationForTilt(tilt, o);
            EXPECT_NEAR(glm::length(reading), g, 1e-3f);
            EXPECT_NEAR(SidewaysTilt_deg(reading, o), tilt, 1e-3f) << static_cast<int>(o);
        }
    }
    // A level phone held in landscape has gravity along the device's x axis.
    EXPECT_GT(AccelerationForTilt(0.0f, O::Landscape).x, 0.5f * g);
    EXPECT_NEAR(AccelerationForTilt(0.0f, O::Landscape).y, 0.0f, 1e-4f);
}

TEST(Tilt, TheAxisValueHasADeadZoneRisesEvenlyAndClamps) {
    const TiltSettings settings{.deadZone_deg = 3.0f, .fullLock_deg = 23.0f};
    const struct {
        float tilt_deg;
        float value;
    } cases[] = {
        {0.0f, 0.0f},    {2.9f, 0.0f},  {3.0f, 0.0f},  {-3.0f, 0.0f}, {13.0f, 0.5f},
        {-13.0f, -0.5f}, {8.0f, 0.25f}, {23.0f, 1.0f}, {40.0f, 1.0f}, {-89.0f, -1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TiltAxisValue(c.tilt_deg, settings), c.value, 1e-5f) << c.tilt_deg;
    }
    // A smaller full lock steers harder for the same roll.
    EXPECT_GT(TiltAxisValue(10.0f, {.fullLock_deg = 12.0f}),
              TiltAxisValue(10.0f, {.fullLock_deg = 40.0f}));
}

TEST(TiltScript, ParsesTimedRollsAndHoldsEachUntilTheNext) {
    std::string error;
    const std::optional<TiltScript> script = TiltScript::Parse("0:0,1.5:20,3:-12.5", &error);
    ASSERT_TRUE(script) << error;
    const struct {
        double seconds;
        float tilt_deg;
    } cases[] = {{0.0, 0.0f},  {1.49, 0.0f},  {1.5, 20.0f}, {1.5 - 1e-12, 20.0f},
                 {2.9, 20.0f}, {3.0, -12.5f}, {99, -12.5f}};
    // (1.5 less a hair: a clock that adds up frames lands just short of a step's time.)
    for (const auto& c : cases) EXPECT_EQ(script->TiltAt(c.seconds), c.tilt_deg) << c.seconds;
    // Before a script's first step the phone is level.
    EXPECT_EQ(TiltScript::Parse("2:30", &error)->TiltAt(1.0), 0.0f);
}

TEST(TiltScript, BadScriptsAreRefusedWithTheFormat) {
    for (const char* bad : {"", "20", "1:", ":20", "a:20", "1:20x", "-1:20", "0:91", "0:-90.5",
                            "0:0,2:10,1:5", "0:0,0:5", "0:0,", ",0:0", "0:0;1:5", "0:nan"}) {
        std::string error;
        EXPECT_FALSE(TiltScript::Parse(bad, &error)) << bad;
        EXPECT_NE(error.find("T:DEG"), std::string::npos) << bad;
    }
}

class TiltInputTest : public ::testing::Test {
  protected:
    TiltInputTest() : input(engine->AddService(std::make_unique<InputSystem>(*engine))) {}
    float Horizontal() const { return Input::GetAxis("Horizontal"); }
    Accelerometer& sensor() { return input.accelerometer(); }

    testing_support::TestEngine engine{1.0 / 60.0};
    InputSystem& input;
    const TiltSettings settings{.deadZone_deg = 3.0f, .fullLock_deg = 23.0f};
};

TEST_F(TiltInputTest, TheAxisTakesTheRollOnlyWithASensorAndWhenAskedTo) {
    sensor().Report(AccelerationForTilt(13.0f, O::Landscape));
    engine->RunFrame();
    EXPECT_EQ(Horizontal(), 0.0f) << "the axis was not asked to take the tilt";
    input.SetAxisTilt("Horizontal", settings);
    EXPECT_EQ(Horizontal(), 0.0f) << "no sensor";
    sensor().SetPresent(true);
    EXPECT_NEAR(Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f) << "only the axis that was asked";
    input.SetAxisTilt("Horizontal", std::nullopt);
    EXPECT_EQ(Horizontal(), 0.0f);
}

TEST_F(TiltInputTest, KeysStickTiltAndOverrideMergeAsTheStrongest) {
    sensor().SetPresent(true);
    input.SetAxisTilt("Horizontal", settings);
    sensor().Report(AccelerationForTilt(-13.0f, O::Landscape));
    input.MoveGamepadAxis(GamepadAxis::LeftStickX, 0.3f);
    engine->RunFrame();
    EXPECT_NEAR(Horizontal(), -0.5f, 1e-4f) << "the tilt is stronger than the stick";
    input.PressKey(Key::D);
    engine->RunFrames(30);
    EXPECT_EQ(Horizontal(), 1.0f) << "a held key is stronger still";
    input.SetAxisOverride("Horizontal", 0.2f);
    EXPECT_FLOAT_EQ(Horizontal(), 0.2f) << "the autopilot's override beats everything";
}

TEST_F(TiltInputTest, TheFirstReadingSteersAtOnceAndLaterOnesAreSmoothed) {
    sensor().SetPresent(true);
    input.SetAxisTilt("Horizontal", settings);
    sensor().Report(AccelerationForTilt(23.0f, O::Landscape));
    engine->RunFrame();
    EXPECT_FLOAT_EQ(Horizontal(), 1.0f);
    // A jolt to the other side moves the reading part of the way in one frame...
    sensor().Report(AccelerationForTilt(-23.0f, O::Landscape));
    engine->RunFrame();
    EXPECT_GT(Horizontal(), -0.9f);
    EXPECT_LT(Horizontal(), 0.9f);
    // ...and all of it soon after, with no new report in between.
    engine->RunFrames(30);
    EXPECT_NEAR(Horizontal(), -1.0f, 1e-3f);
}

TEST_F(TiltInputTest, TheOrientationIsThePlatformsOrElseTheScreensShape) {
    EXPECT_EQ(sensor().orientation(), O::Landscape);
    sensor().SetScreenSize({720, 1280});
    EXPECT_EQ(sensor().orientation(), O::Portrait);
    sensor().SetDisplayOrientation(O::LandscapeFlipped);
    EXPECT_EQ(sensor().orientation(), O::LandscapeFlipped);
    // The same reading is a roll to the other side once the screen is turned over.
    sensor().Report({g * kSin20, 0, g * kCos20});  // device y level, x rolled
    sensor().SetDisplayOrientation(O::Portrait);
    engine->RunFrame();
    EXPECT_NEAR(sensor().sidewaysTilt_deg(), -20.0f, 1e-3f);
    sensor().SetDisplayOrientation(O::PortraitFlipped);
    EXPECT_NEAR(sensor().sidewaysTilt_deg(), 20.0f, 1e-3f);
}

TEST_F(TiltInputTest, AScriptPlaysItsRollsOnTheGamesClockAndCountsAsASensor) {
    std::string error;
    sensor().Play(*TiltScript::Parse("0:0,0.5:13,1:-13", &error));
    input.SetAxisTilt("Horizontal", settings);
    EXPECT_TRUE(sensor().present());
    engine->RunFrame();
    EXPECT_EQ(Horizontal(), 0.0f);
    engine.RunSeconds(0.8);
    EXPECT_NEAR(Horizontal(), 0.5f, 5e-3f);
    // Turned to portrait, the script still means a roll to the player's side.
    sensor().SetScreenSize({720, 1280});
    engine.RunSeconds(0.7);
    EXPECT_NEAR(Horizontal(), -0.5f, 1e-3f);
    EXPECT_GT(std::fabs(sensor().acceleration().y), std::fabs(sensor().acceleration().x))
        << "portrait holds gravity along the device's long side";
}

}  // namespace
