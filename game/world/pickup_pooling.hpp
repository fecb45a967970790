#pragma once
// The pickups of a run: made once at the first frame, then moved ahead of the
// camera into a random lane whenever they fall out of the window around it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "game/world/object_pool.hpp"

namespace game {

class Pickup;

// One template of the pool and how many copies of it the pool holds.
struct Pickups {
    engine::Prefab pickup;  // its root carries a Pickup
    int frequency = 1;
};

class PickupPooling : public engine::Component {
  public:
    std::vector<engine::Transform*> trafficLines;  // lane markers; only world x is read
    std::vector<Pickups> pickups;

    // Builds the pool and takes the main camera.
    void Start() override;
    void Update() override;
    // Moves `p` into a random lane ahead of the camera and into play.
    void SpawnPickup(Pickup& p);

    // The pooled pickups in the order they were made.
    const std::vector<Pickup*>& pool() const { return _pickups.objects(); }

  private:
    ObjectPool<Pickup> _pickups{"PickupPooling"};
};

}  // namespace game
