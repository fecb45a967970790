#pragma once
// Moves the sky dome forwards along its own +z at the car's speed, so the dome
// keeps its distance from the car.
#include "engine/core/component.hpp"

namespace game {

class PlayerController;

class SkydomeMovement : public engine::Component {
  public:
    PlayerController* playerController = nullptr;

    void Update() override;
};

}  // namespace game
