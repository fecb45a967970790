#pragma once
// A wet road catches the lights: the street lamps ahead at dusk and by night,
// the tail lamps of the traffic in front (the headlamps of oncoming cars) and
// the player's own. This keeps a few point lights on the nearest of them and
// makes the road as glossy as the weather has made it wet.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Light;
class Material;
class Transform;
}  // namespace engine

namespace game {

class SkyboxBlender;
class TrafficCar;
class TrafficPooling;
class WeatherCycle;

class WetSheen : public engine::Component {
  public:
    std::shared_ptr<engine::Material> road;  // "_Gloss" follows the wetness
    const WeatherCycle* weather = nullptr;
    const SkyboxBlender* timeOfDay = nullptr;   // none: always night
    const engine::Transform* viewer = nullptr;  // the camera
    const TrafficPooling* traffic = nullptr;
    const engine::Transform* player = nullptr;  // the player car's body
    float chunkPitch_m = 100.0f;
    std::vector<engine::Vec3> lampLights;  // in each chunk's space
    float gloss = 1.0f;                    // of a soaked road
    // Lights kept on, by kind; none of either leaves the road dull.
    int lamps = 4;
    int cars = 3;

    void Start() override;
    void LateUpdate() override;

    // How dark the time of day is: 0 by day, 1 by night.
    float Darkness() const;
    const std::vector<engine::Light*>& Lights() const { return lights_; }

  private:
    void PlaceLamps(float darkness, size_t& used);
    void PlaceCars(float darkness, size_t& used);
    engine::Light& Next(size_t& used);

    std::vector<engine::Light*> lights_;
    std::vector<const TrafficCar*> near_;
};

}  // namespace game
