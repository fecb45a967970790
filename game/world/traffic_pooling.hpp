#pragma once
// The traffic pool: every car is made once at the first frame, then cars that
// leave the window around the camera are moved back into play ahead of it,
// lane after lane.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace engine {
class Transform;
}

namespace game {

class TrafficCar;

// One template of the pool and how many copies of it the pool holds.
struct TrafficCars {
    engine::Prefab trafficCar;  // root carries TrafficCar, DamageFlash and the tag "TrafficCar"
    int frequency = 1;
};

class TrafficPooling : public engine::Component {
  public:
    // Cars further behind or ahead of the camera than these go back into play.
    static constexpr double kBehind_m = 15.0;
    static constexpr double kAhead_m = 325.0;
    // Respawn distances ahead of the camera, whole metres, upper bound excluded.
    static constexpr int kRespawnMin_m = 100;
    static constexpr int kRespawnEnd_m = 300;

    std::vector<engine::Transform*> trafficLines;  // only their world x is read
    std::vector<TrafficCars> trafficCars;

    // Builds the pool from the templates.
    void Start() override;
    void Update() override;
    // Moves one pooled car back into play ahead of the camera, in the next lane.
    void SpawnTrafficCar(TrafficCar& car);

    const std::vector<TrafficCar*>& pool() const { return _trafficCars; }
    int lastLane() const { return index; }

  private:
    void BuildPool();
    void AnimateTraffic();

    engine::Transform* reference = nullptr;
    std::vector<TrafficCar*> _trafficCars;
    int index = -1;
};

}  // namespace game
