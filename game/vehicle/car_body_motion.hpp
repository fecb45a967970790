#pragma once
// Small components that move parts of a car body by themselves: spinning
// wheels, a blob shadow held on the road, and a blink after a crash.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class PlayerController;

// Turns a wheel about its own x axis at the car's speed.
class PlayerWheelsRotation : public engine::Component {
  public:
    PlayerController* playerRef = nullptr;
    float wheelRadius = 0.33f;

    void FixedUpdate() override;
};

// Holds the blob shadow at road height under the car, turned with its heading only.
class PlayerShadow : public engine::Component {
  public:
    engine::GameObject* playerRef = nullptr;
    float shadowVerticalOffset = -0.5f;
    float terrainHeight = 0.0f;

    void ActivateShadow(bool active);
    void Start() override;
    void Update() override;

  private:
    engine::DVec3 baseOffset{0.0};
};

// Blinks a traffic car's body with a 0.3 s period for disableTime real seconds
// after it crashed into the player; always ends visible.
class DamageFlash : public engine::Component {
  public:
    float disableTime = 1.0f;  // real seconds
    engine::GameObject* playerBody = nullptr;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine EndTimer();
    engine::Routine Blink();
};

}  // namespace game
