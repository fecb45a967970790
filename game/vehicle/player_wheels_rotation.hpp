#pragma once
// Turns a wheel about its own x axis at the car's speed.
#include "engine/core/component.hpp"

namespace game {

class PlayerController;

class PlayerWheelsRotation : public engine::Component {
  public:
    PlayerController* playerRef = nullptr;
    float wheelRadius = 0.33f;

    void FixedUpdate() override;
};

}  // namespace game
