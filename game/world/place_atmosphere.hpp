#pragma once
// Each place's air: its fog tinted and drawn nearer or farther than the time
// of day's own, blended across a change of place by where the camera is; and
// the weather's over it: fog, a dimmer sun and a darker, wet road.
#include <array>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/world/place_route.hpp"

namespace engine {
class Light;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class SkyboxBlender;
class WeatherCycle;

struct PlaceAir {
    engine::Color fogTint{1.0f};  // multiplies the phase's fog colour
    float fogScale = 1.0f;        // multiplies the phase's fog start and end
};

class PlaceAtmosphere : public engine::Component {
  public:
    PlaceRoute route = PlaceRoute::OnePlace(content::Place::Countryside);
    std::array<PlaceAir, content::kPlaceCount> air{};
    float chunkPitch_m = 100.0f;  // a chunk's length less the overlap
    const engine::Transform* viewer = nullptr;
    const SkyboxBlender* timeOfDay = nullptr;
    const WeatherCycle* weather = nullptr;  // none: always clear
    engine::Light* sun = nullptr;
    std::shared_ptr<engine::Material> road;  // darkens when wet
    engine::MeshRenderer* sky = nullptr;     // the dome, veiled by the weather

    void LateUpdate() override;
    // The air at a chunk position (a chunk index with its fraction).
    PlaceAir AirAt(double chunkPosition) const;
};

}  // namespace game
