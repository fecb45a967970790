// Keys press the on-screen hold buttons as a finger would, and leave hidden ones alone.
#include "game/vehicle/hold_button_keys.hpp"

#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/ui/canvas.hpp"
#include "support/test_engine.hpp"

using namespace engine;
using namespace game;

namespace {

// The fixture builds a canvas object with one child button and a key handler aimed at it, and each
// test then drives the input system and reads the button's pressing flag after whole frames. The
// pointers are non-owning: the objects belong to the engine, so they are valid only while it
// lives.
class HoldButtonKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        input = &e->AddService(std::make_unique<InputSystem>(*e));
        Engine::BuildScope scope(*e);
        GameObject& hud = CreateObject("Hud");
        canvas = &hud.AddComponent<Canvas>();
        button = &CreateObject("Nitro", &hud).AddComponent<UIController>();
        auto& keys = hud.AddComponent<HoldButtonKeys>();
        keys.inputButton = "Nitro";
        keys.target = button;
    }
    testing_support::TestEngine e;
    InputSystem* input = nullptr;
    Canvas* canvas = nullptr;
    UIController* button = nullptr;
};

TEST_F(HoldButtonKeysTest, HoldingTheKeyHoldsTheButtonAndReleasingLetsGo) {
    input->PressKey(Key::W);
    e->RunFrames(2);
    EXPECT_TRUE(button->pressing);
    input->ReleaseKey(Key::W);
    e->RunFrames(2);
    EXPECT_FALSE(button->pressing);
}

TEST_F(HoldButtonKeysTest, AHiddenButtonLetsGoAndIsPressedAgainWhenItShowsWithTheKeyStillDown) {
    input->PressKey(Key::W);
    e->RunFrames(2);
    // Only the canvas goes off here. The button's object stays active and W stays down, so the
    // release must come from the display being hidden.
    canvas->SetEnabled(false);
    e->RunFrame();
    EXPECT_FALSE(button->pressing) << "a hidden display takes no key presses";
    // The button is switched off before the canvas comes back, so no frame runs with both showing
    // and the flag must stay false.
    button->gameObject().SetActive(false);
    canvas->SetEnabled(true);
    e->RunFrame();
    EXPECT_FALSE(button->pressing);
    button->gameObject().SetActive(true);
    e->RunFrame();
    EXPECT_TRUE(button->pressing) << "a key still held presses the button once it shows";
}

}  // namespace
