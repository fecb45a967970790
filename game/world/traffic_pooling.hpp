#pragma once
// The traffic pool: every car is made once at the first frame, then cars that
// leave the window around the camera are moved back into play ahead of it,
// lane after lane, clear of the cars already there. Each frame it tells every
// car which car, if any, holds it up. The player's horn asks the car ahead in
// the player's lane to move over.
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "game/base/run_setup.hpp"
#include "game/world/object_pool.hpp"

namespace game {

class TrafficCar;
struct RunStatus;

// One template of the pool and how many copies of it the pool holds.
struct TrafficCars {
    engine::Prefab trafficCar;  // root carries TrafficCar, DamageFlash and the tag "TrafficCar"
    int frequency = 1;
};

class TrafficPooling : public engine::Component {
  public:
    std::vector<engine::Transform*> trafficLines;  // only their world x is read
    std::vector<TrafficCars> trafficCars;
    RunSetup setup;  // challenge levels double the first half of the templates; the direction
    const RunStatus* run = nullptr;  // nothing moves until it has started
    float hornReach_m = 70.0f;       // how far ahead a car hears the horn
    float moveOverSeconds = 1.2f;    // a lane change, end to end

    // Builds the pool from the templates.
    void Start() override;
    void Update() override;
    // Moves one pooled car back into play ahead of the camera, in the next lane
    // with a car length clear before and behind it (the lane after, or further
    // ahead, when it has not).
    void SpawnTrafficCar(TrafficCar& car);

    // The horn from `from`: the nearest car ahead in that lane, within reach,
    // moves over to a lane beside it with room (its right first: slower
    // traffic keeps right; on two-way roads never across to the other side).
    // Returns the car that moves, or null when none is ahead or none can.
    TrafficCar* MakeWayFor(const engine::DVec3& from);

    const std::vector<TrafficCar*>& pool() const { return _trafficCars.objects(); }
    int lastLane() const { return index; }

  private:
    void BuildPool();
    void LinkCarsAhead();
    bool HasRoom(const TrafficCar& car, double x, double z) const;
    TrafficCar* CarAheadInLane(double laneX, double fromZ) const;
    std::optional<double> LaneBeside(double laneX, int side) const;

    ObjectPool<TrafficCar> _trafficCars{"TrafficPooling"};
    int index = -1;
};

}  // namespace game
