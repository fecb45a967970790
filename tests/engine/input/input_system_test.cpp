// Scripted input through the InputSystem service, as tests and the autopilot
// drive it: keys, the smoothed axis, named buttons, pointers, controllers.
#include "engine/input/input_system.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace engine;

// Drives scripted input through a real engine loop. A test feeds raw events to the InputSystem,
// runs frames, then reads the result through the static Input calls that game code uses, or from
// the service itself. Events become key, button and pointer edges when a frame runs, so the tests
// put RunFrame between feeding and checking. The engine must stay declared before the reference to
// its service, because the constructor adds the service to it.
class InputTest : public ::testing::Test {
  protected:
    InputTest() : input(engine->AddService(std::make_unique<InputSystem>(*engine))) {}
    float Horizontal() const { return Input::GetAxis("Horizontal"); }

    // The fixed 1/60 s frame is what makes the axis values in these tests exact: at 3 units per
    // second the axis moves 0.05 a frame.
    testing_support::TestEngine engine{1.0 / 60.0};
    InputSystem& input;
};

// A press is an edge that lasts one frame plus a level that lasts until release. The second frame,
// with no new event, tells the two apart.
TEST_F(InputTest, KeyDownLastsOneFrameAndHeldLastsUntilRelease) {
    input.PressKey(Key::Space);
    engine->RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    engine->RunFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    input.ReleaseKey(Key::Space);
    engine->RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, HorizontalAxisRampsClampsFallsAndSnapsOnReversal) {
    input.PressKey(Key::D);
    engine->RunFrames(10);  // 1/6 s at 3 per second
    EXPECT_NEAR(Horizontal(), 0.5f, 1e-4f);
    // 40 frames in all would reach 2.0 without the clamp.
    engine->RunFrames(30);
    EXPECT_EQ(Horizontal(), 1.0f);
    input.ReleaseKey(Key::D);
    // Falling uses the same rate as rising: 5 frames take off 0.25, from 1.0 to 0.75.
    engine->RunFrames(5);
    EXPECT_NEAR(Horizontal(), 0.75f, 1e-4f);
    // Reversing jumps to 0 before ramping the other way.
    input.PressKey(Key::LeftArrow);
    // From 0.75, one frame without the jump would give 0.70. With it the axis starts at 0 and
    // moves one step to -0.05.
    engine->RunFrame();
    EXPECT_NEAR(Horizontal(), -0.05f, 1e-4f);
    engine->RunFrames(40);
    EXPECT_EQ(Horizontal(), -1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // Both directions held cancel out and the value falls back.
    input.PressKey(Key::RightArrow);
    // The fall from -1 needs 20 frames. The other 40 show that the value stops at exactly 0 and
    // doesn't overshoot.
    engine->RunFrames(60);
    EXPECT_EQ(Horizontal(), 0.0f);
}

TEST_F(InputTest, StickAndOverrideFeedTheAxis) {
    input.MoveGamepadAxis(GamepadAxis::LeftStickX, 0.1f);  // inside the dead zone
    engine->RunFrame();
    EXPECT_EQ(Horizontal(), 0.0f);
    // The stick isn't ramped as keys are: full deflection arrives in a single frame.
    input.MoveGamepadAxis(GamepadAxis::LeftStickX, -1.0f);
    engine->RunFrame();
    EXPECT_EQ(Horizontal(), -1.0f);
    // An override applies at once, with no frame in between. Clearing it uncovers the stick, which
    // is still held at -1.
    input.SetAxisOverride("Horizontal", 0.4f);
    EXPECT_EQ(Horizontal(), 0.4f);
    input.SetAxisOverride("Horizontal", std::nullopt);
    EXPECT_EQ(Horizontal(), -1.0f);
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, NamedButtonsComeFromKeysPadButtonsAndTriggers) {
    struct Case {
        const char* button;
        std::function<void(InputSystem&, bool)> press;
    };
    // Some buttons appear twice, once for each source that feeds them. Each case releases its
    // source before the next begins, otherwise the button would already be held and show no new
    // down edge.
    const Case cases[] = {
        {"Nitro", [](InputSystem& i, bool d) { d ? i.PressKey(Key::W) : i.ReleaseKey(Key::W); }},
        {"Nitro", [](InputSystem& i,
                     bool d) { i.MoveGamepadAxis(GamepadAxis::RightTrigger, d ? 1.0f : 0.0f); }},
        {"Brake", [](InputSystem& i, bool d) { i.PressGamepadButton(GamepadButton::West, d); }},
        {"Cancel",
         [](InputSystem& i, bool d) { d ? i.PressKey(Key::Escape) : i.ReleaseKey(Key::Escape); }},
        {"Horn", [](InputSystem& i, bool d) { d ? i.PressKey(Key::H) : i.ReleaseKey(Key::H); }},
        {"Horn", [](InputSystem& i, bool d) { i.PressGamepadButton(GamepadButton::North, d); }},
    };
    for (const Case& c : cases) {
        c.press(input, true);
        engine->RunFrame();
        EXPECT_TRUE(Input::GetButtonDown(c.button)) << c.button;
        engine->RunFrame();
        EXPECT_TRUE(Input::GetButton(c.button)) << c.button;
        EXPECT_FALSE(Input::GetButtonDown(c.button)) << c.button;
        c.press(input, false);
        engine->RunFrame();
        EXPECT_TRUE(Input::GetButtonUp(c.button)) << c.button;
        EXPECT_FALSE(Input::GetButton(c.button)) << c.button;
    }
}

TEST_F(InputTest, TwoPointersHeldAtOnceAreBothReported) {
    input.PointerDown(0, Vec2(100, 50));
    input.PointerDown(1, Vec2(900, 60));
    engine->RunFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).id, 0);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(900, 60));
    EXPECT_TRUE(Input::GetTouch(1).pressedThisFrame);
    input.PointerMove(0, Vec2(120, 50));
    engine->RunFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    // The delta is the movement since the last frame: 120 - 100 = 20 in x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 0));
    EXPECT_FALSE(Input::GetTouch(0).pressedThisFrame);
    EXPECT_TRUE(Input::GetTouch(1).held);
}

// A released pointer stays listed for one frame so that its release can be read, then it's
// dropped. The other pointer must be unaffected.
TEST_F(InputTest, AReleasedPointerIsReleasedThenGone) {
    input.PointerDown(0, Vec2(10, 10));
    input.PointerDown(1, Vec2(20, 20));
    engine->RunFrame();
    input.PointerUp(0, Vec2(12, 10));
    engine->RunFrame();
    const Pointer* released = input.FindPointer(0);
    ASSERT_NE(released, nullptr);
    EXPECT_TRUE(released->releasedThisFrame);
    EXPECT_FALSE(released->held);
    engine->RunFrame();
    EXPECT_EQ(input.FindPointer(0), nullptr);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(input.FindPointer(1)->held);
}

// A tap shorter than a frame must not cancel itself out. Both events are kept in order, and the
// one pointer carries both flags.
TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    input.PointerDown(3, Vec2(5, 5));
    input.PointerUp(3, Vec2(5, 5));
    engine->RunFrame();
    ASSERT_EQ(input.pointerEvents().size(), 2u);
    EXPECT_EQ(input.pointerEvents()[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(input.pointerEvents()[1].type, PointerEvent::Type::Up);
    const Pointer* p = input.FindPointer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->pressedThisFrame && p->releasedThisFrame);
    engine->RunFrame();
    EXPECT_TRUE(input.pointerEvents().empty());
}

TEST_F(InputTest, ConsumedPointerStaysClaimedUntilReleased) {
    input.PointerDown(kMousePointerId, Vec2(30, 40), PointerKind::Mouse);
    engine->RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);  // the mouse is a pointer but not a touch
    input.ConsumePointer(kMousePointerId);
    engine->RunFrame();
    EXPECT_TRUE(input.IsPointerConsumed(kMousePointerId));
    input.PointerUp(kMousePointerId, Vec2(30, 40), PointerKind::Mouse);
    // One frame delivers the release and the next moves past it, so the press that follows under
    // the same id is a new one and mustn't inherit the claim.
    engine->RunFrames(2);
    input.PointerDown(kMousePointerId, Vec2(30, 40), PointerKind::Mouse);
    engine->RunFrame();
    EXPECT_FALSE(input.IsPointerConsumed(kMousePointerId));
}

TEST_F(InputTest, LosingFocusReleasesEverythingHeld) {
    input.PressKey(Key::D);
    input.PointerDown(0, Vec2(1, 1));
    input.PressGamepadButton(GamepadButton::South, true);
    engine->RunFrame();
    engine->SetFocus(false);
    engine->RunFrame();
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
    EXPECT_FALSE(input.GetGamepadButton(GamepadButton::South));
    // Read this in the first frame after focus is lost: a released pointer is gone a frame later,
    // and FindPointer would then return null.
    EXPECT_FALSE(input.FindPointer(0)->held);
}

// Uses a bare engine instead of the fixture, which would add the service. The static calls must
// fall back to neutral values.
TEST(InputWithoutService, ReadsAsReleasedAndZero) {
    testing_support::TestEngine engine;
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::pointers().empty());
}

}  // namespace
