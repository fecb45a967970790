#pragma once
// Reads the six hold buttons once a frame (steering on a desktop, or by tilt,
// comes from the "Horizontal" axis instead, and the arrows are not shown) and
// publishes the steering, nitro and brake values the driving model and the
// chase camera read.
#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "game/vehicle/ui_controller.hpp"

namespace game {

// The input of one frame in the whole steps a replay stores: the car drives
// on these, recorded or not, so a replay of it drives the same.
struct InputSteps {
    int8_t steer = 0;   // -100 .. 100, hundredths
    uint8_t nitro = 0;  // 0 .. 200, hundredths
    uint8_t brake = 0;  // 0 .. 200

    static InputSteps From(float horizontal, float nitro, float brake);
    bool operator==(const InputSteps&) const = default;
};

class PlayerInput : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -100;

    // Any of these may be absent; an absent button reads 0.
    UIController* left = nullptr;
    UIController* right = nullptr;
    UIController* nos = nullptr;
    UIController* nos2 = nullptr;
    UIController* brake = nullptr;
    UIController* brake2 = nullptr;
    // The car's nitro tank, 0..100, handed over by the car: the nitro buttons
    // show only while it holds enough to use.
    const float* nosTank = nullptr;

    float horizontalInput = 0.0f;  // -1..1, right positive
    float nosInput = 0.0f;         // 0..2
    float brakeInput = 0.0f;       // 0..2
    InputSteps steps;              // the same, as recorded
    // A replay's input, read in place of the buttons and the axis.
    std::function<InputSteps()> replayFeed;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The arrow buttons steer on a phone (with the keys and pad beside them),
    // unless the player steers by tilt; otherwise the "Horizontal" axis alone
    // does (keys, pad, tilt).
    bool steersWithButtons() const;

    static float GetInput(const UIController* button) { return button ? button->input : 0.0f; }

  private:
    static constexpr float kNosButtonThreshold = 5.0f;
    bool tiltSteers_ = false;
};

}  // namespace game
