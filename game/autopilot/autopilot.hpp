#pragma once
// A scripted driver for demos, soak runs and benchmarks. Ten times a second it
// looks a few seconds ahead (autopilot_planner) and picks a lane, when to move
// over and how hard to drive; each frame it holds the hold buttons as a player
// would, and steers with the axis where the platform steers with it. In
// challenge mode it plays for the level's objective where it can.
#include <vector>

#include "engine/core/component.hpp"
#include "game/autopilot/autopilot_planner.hpp"
#include "game/base/run_setup.hpp"

namespace game {

class PickupPooling;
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
    RunSetup setup;                       // a challenge level is played for its objective
    TrafficPooling* traffic = nullptr;    // optional: the cars to steer around
    std::vector<PickupPooling*> pickups;  // pools of pickups worth steering for
    std::vector<float> laneCentersX;      // lanes it may drive in
    float replanEverySeconds = 0.1f;
    // Off, it drives on as if the road were empty, as a tired player does, and
    // the run is soon lost.
    bool watchesTraffic = true;

    void Update() override;
    void OnDisable() override;

    const autopilot::Plan& plan() const { return plan_; }

  private:
    autopilot::World Look() const;
    autopilot::Wishes ModeWishes() const;
    float PickupValue(int type) const;
    void Steer(float targetX);
    static void Hold(UIController* button, bool held);

    autopilot::Wishes wishes_;
    autopilot::Plan plan_;
    float sincePlan_ = 0.0f;  // scaled seconds since the plan was chosen
    float untilReplan_ = 0.0f;
};

}  // namespace game
