#pragma once
// A collectable in the lanes: acts when the player car drives into its
// trigger, then disappears until its pool moves it ahead again.
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace game {

class PlayerController;

enum class PickupType { NOS = 0, COLOR = 1, COIN = 2, STAR = 3 };

class Pickup : public engine::Component {
  public:
    PickupType pickupType = PickupType::COIN;
    engine::Prefab pickupEffect;  // empty build: no effect

    // The player car, found when the pickup first enters play.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void ApplyTypeEffect();

    PlayerController* playerController = nullptr;
};

}  // namespace game
