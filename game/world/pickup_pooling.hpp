#pragma once
// The pickups of a run: made once at the first frame, then moved ahead of the
// camera into a random lane whenever they fall out of the window around it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "game/world/object_pool.hpp"

namespace game {

class Pickup;
class ShowAfterTime;

// One template of the pool and how many copies of it the pool holds.
struct Pickups {
    engine::Prefab pickup;  // its root carries a Pickup
    int frequency = 1;
};

class PickupPooling : public engine::Component {
  public:
    std::vector<engine::Transform*> trafficLines;  // lane markers; only world x is read
    std::vector<Pickups> pickups;
    // Rows of coins recycled as one: each template's root carries the
    // ShowAfterTime that lists its coins, which bring the row back whole after
    // they are collected.
    std::vector<Pickups> coinRows;

    // Builds the pool and takes the main camera.
    void Start() override;
    void Update() override;
    // Moves `p` into a random lane ahead of the camera and into play.
    void SpawnPickup(Pickup& p);
    // Moves a whole row into a random lane ahead of the camera.
    void SpawnCoinRow(ShowAfterTime& row);

    // The pooled pickups and coin rows in the order they were made.
    const std::vector<Pickup*>& pool() const { return _pickups.objects(); }
    const std::vector<ShowAfterTime*>& rows() const { return _coinRows.objects(); }

  private:
    void PlaceInRandomLane(engine::GameObject& o);

    ObjectPool<Pickup> _pickups{"PickupPooling"};
    ObjectPool<ShowAfterTime> _coinRows{"PickupPooling"};
};

}  // namespace game
