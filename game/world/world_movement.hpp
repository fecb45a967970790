#pragma once
// Objects that move along the road at the player car's speed.
#include "engine/core/component.hpp"

namespace game {

class PlayerController;

// Moves its object backwards along its own -z at 1.5 times the car's speed.
class RoadMovement : public engine::Component {
  public:
    PlayerController* playerController = nullptr;

    void Update() override;
};

// Moves the sky dome forwards along its own +z at the car's speed, so the dome
// keeps its distance from the car.
class SkydomeMovement : public engine::Component {
  public:
    PlayerController* playerController = nullptr;

    void Update() override;
};

}  // namespace game
