// Vibration as the game asks for it and as a controller feels it: the feed
// rumbles SDL's virtual controller, whose motor callback records each force.
#include "engine/input/vibration.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/sdl_input_feed.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace engine;

TEST(Vibration, TheLatestPulseOfAFrameIsPlayedOnceAndEveryPulseIsCounted) {
    Vibration vibration;
    EXPECT_FALSE(vibration.TakePending());
    vibration.Pulse({.strength = 0.4f, .seconds = 0.1f});
    vibration.Pulse({.strength = 3.0f, .seconds = -1.0f});  // kept within the motor's range
    const VibrationPulse inRange{.strength = 1.0f, .seconds = 0.0f};
    EXPECT_EQ(vibration.TakePending(), inRange);
    EXPECT_FALSE(vibration.TakePending());
    EXPECT_EQ(vibration.count(), 2);
    EXPECT_EQ(vibration.latest(), inRange);
}

// A game controller that exists only in SDL, recording what its motors are told.
class VirtualController : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Recording controller";
        desc.userdata = &motor;
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            static_cast<std::vector<std::pair<int, int>>*>(userdata)->emplace_back(low, high);
            return 0;
        };
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        // The feed opens controllers as SDL announces them.
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        added.cdevice.which = device;
        feed.Feed(added, input, {});
    }
    void TearDown() override {
        SDL_JoystickDetachVirtual(device);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    testing_support::TestEngine engine;
    InputSystem input{*engine};
    SdlInputFeed feed;
    std::vector<std::pair<int, int>> motor;
    int device = -1;
};

TEST_F(VirtualController, APulseRumblesBothMotorsAtItsStrengthUntilItsTimeIsUp) {
    feed.Vibrate({.strength = 0.5f, .seconds = 0.05f});
    ASSERT_EQ(motor.size(), 1u);
    EXPECT_EQ(motor[0], std::make_pair(32768, 32768));
    // SDL stops the motors itself once the pulse's time is up.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_GameControllerUpdate();
    ASSERT_EQ(motor.size(), 2u);
    EXPECT_EQ(motor[1], std::make_pair(0, 0));
}

}  // namespace
