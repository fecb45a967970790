#pragma once
// Blinks a traffic car's body with a 0.3 s period for disableTime real seconds
// after it crashed into the player; always ends visible.
#include "engine/core/component.hpp"

namespace game {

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
