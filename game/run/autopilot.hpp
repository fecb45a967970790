#pragma once
// A scripted driver for demos, soak runs and benchmarks: holds the hold
// buttons as a player would — nitro whenever it is there, a change of lane now
// and then, an occasional brake — and steers with the axis where the platform
// steers with it.
#include <vector>

#include "engine/core/component.hpp"

namespace game {

class PlayerInput;
class PlayerController;
class UIController;

class Autopilot : public engine::Component {
  public:
    // Reads the buttons' state before they ramp in the same frame.
    static constexpr int kExecutionOrder = -400;

    PlayerInput* input = nullptr;
    PlayerController* car = nullptr;
    std::vector<float> laneCentersX;  // lanes it may drive in
    float laneChangeEverySeconds = 4.0f;
    float brakeChance = 0.15f;  // per lane change

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    engine::Routine Drive();
    void Steer(float amount);
    static void Hold(UIController* button, bool held);

    int targetLane_ = 0;
    bool braking_ = false;
};

}  // namespace game
