#pragma once
// Orbits its object about the vertical axis through a target at 20 degrees a
// second of scaled time, turning it by the same angle so it keeps facing the
// same way relative to the target: the main menu's slowly circling camera.
// Stops while time is paused.
#include "engine/core/component.hpp"

namespace game {

class RotateAround : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 20.0f;

    engine::GameObject* target = nullptr;

    void Update() override;
};

}  // namespace game
