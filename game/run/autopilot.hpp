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
class TrafficPooling;
class UIController;

class Autopilot : public engine::Component {
  public:
    // Reads the buttons' state before they ramp in the same frame.
    static constexpr int kExecutionOrder = -400;

    PlayerInput* input = nullptr;
    PlayerController* car = nullptr;
    TrafficPooling* traffic = nullptr;  // optional: the cars to steer around
    std::vector<float> laneCentersX;    // lanes it may drive in
    float laneChangeEverySeconds = 4.0f;
    float brakeChance = 0.15f;  // per lane change

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    engine::Routine Drive();
    void Steer(float amount);
    // Metres of free road in a lane from `fromAhead` metres ahead of the car on
    // (negative: from beside or behind it); a large number when clear.
    float ClearFrom(int lane, float fromAhead) const;
    // Whether the car could move into a lane now without touching a car beside it.
    bool CanEnter(int lane) const;
    int NearestLane() const;
    // Keeps out of a lane with traffic close ahead: moves one lane over when
    // that lane is free beside the car and has more room, brakes otherwise.
    void AvoidTraffic();
    static void Hold(UIController* button, bool held);

    int targetLane_ = 0;
    bool braking_ = false;    // the occasional brake of a player
    bool mustBrake_ = false;  // every lane blocked close ahead
};

}  // namespace game
