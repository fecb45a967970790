#pragma once
// The pickups of a run: made once at the first frame, then moved ahead of the
// camera into a random lane whenever they fall out of the window around it.
// A pickup never sits in a car: it is placed clear of them, and moved to
// another lane (or further on) when a car comes to its place.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "game/world/object_pool.hpp"

namespace game {

class Pickup;
struct RunStatus;
class ShowAfterTime;
class TrafficPooling;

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
    // The cars pickups keep clear of; none leaves pickups where they fall.
    const TrafficPooling* traffic = nullptr;
    // Nothing moves until it has started.
    const RunStatus* run = nullptr;

    // Builds the pool and takes the main camera.
    void Start() override;
    void Update() override;
    // After the cars have moved: what a car has come to is moved on.
    void LateUpdate() override;
    // Moves `p` into a random lane ahead of the camera and into play.
    void SpawnPickup(Pickup& p);
    // Moves a whole row into a random lane ahead of the camera.
    void SpawnCoinRow(ShowAfterTime& row);

    // The pooled pickups and coin rows in the order they were made.
    const std::vector<Pickup*>& pool() const { return _pickups.objects(); }
    const std::vector<ShowAfterTime*>& rows() const { return _coinRows.objects(); }

  private:
    void PlaceInRandomLane(engine::GameObject& o);
    // Puts `o` at `z` in the first lane from `lane` on that is clear of cars,
    // looking further ahead when none is; hides it when nothing is clear.
    void PlaceClearOfCars(engine::GameObject& o, int lane, double z);
    bool ClearOfCars(const engine::GameObject& o) const;
    int LaneOf(const engine::GameObject& o) const;  // the nearest marker
    bool InPlay() const;

    ObjectPool<Pickup> _pickups{"PickupPooling"};
    ObjectPool<ShowAfterTime> _coinRows{"PickupPooling"};
};

}  // namespace game
