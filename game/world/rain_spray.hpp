#pragma once
// Spray thrown up behind the cars on a wet road: the player's and the nearest
// traffic's, each as wide as its car and as long as its speed makes it, as
// thick as the road is wet. Drawn as a few translucent puffs, no screen pass.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;
class TrafficCar;
class TrafficPooling;
class WeatherCycle;

class RainSpray : public engine::Component {
  public:
    std::vector<engine::MeshRenderer*> sprays;  // the first follows the player
    std::shared_ptr<engine::Material> material;
    const WeatherCycle* weather = nullptr;
    const engine::Transform* viewer = nullptr;
    const TrafficPooling* traffic = nullptr;
    const PlayerController* player = nullptr;
    float alpha = 0.7f;           // the spray's thickness on a soaked road
    float fullSpeed_mps = 30.0f;  // its full length from this speed up
    float reach_m = 70.0f;        // traffic further off throws none worth drawing

    void LateUpdate() override;

    // The spray's length at a speed, 0 at rest to 1 at full speed.
    static float Size(float speed_mps, float fullSpeed_mps);

  private:
    void Throw(size_t index, const engine::Transform& car, float width_m, float halfLength_m,
               float speed_mps);

    std::vector<const TrafficCar*> near_;
};

}  // namespace game
