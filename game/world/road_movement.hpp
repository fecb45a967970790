#pragma once
// Moves its object backwards along its own -z at 1.5 times the car's speed.
#include "engine/core/component.hpp"

namespace game {

class PlayerController;

class RoadMovement : public engine::Component {
  public:
    PlayerController* playerController = nullptr;

    void Update() override;
};

}  // namespace game
