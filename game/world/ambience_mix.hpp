#pragma once
// The ambience under the engine: each place's layers (wind, the sea, the
// city's hum) and the weather's (rain, a stronger wind), fading across a
// change of place by where the camera is and across a change of weather as
// the weather turns; tyres on water as loud as the road is wet and the car is
// fast. Every layer follows its level gradually, so nothing starts or stops
// at once.
#include "engine/core/component.hpp"
#include "game/world/ambience_table.hpp"
#include "game/world/place_route.hpp"
#include "game/world/weather_cycle.hpp"

namespace engine {
class Transform;
}

namespace game {

class PlayerController;

class AmbienceMix : public engine::Component {
  public:
    AmbienceTable table;
    PlaceRoute route = PlaceRoute::OnePlace(content::Place::Countryside);
    float chunkPitch_m = 100.0f;
    const engine::Transform* viewer = nullptr;
    const WeatherCycle* weather = nullptr;  // none: always clear
    const PlayerController* car = nullptr;  // none: no tyres heard

    // The level each layer heads for, at a share of the road's places, under a
    // weather, at the car's speed.
    static AmbienceLevels Target(const AmbienceTable& table, const PlaceRoute::Share& here,
                                 const WeatherLook& look, float speed_mps);
    // The tyres' playback rate: the faster the car, the higher their hiss.
    static float TyrePitch(const AmbienceTable& table, float speed_mps);

    const AmbienceLevels& Levels() const { return levels_; }

    void Update() override;
    void OnDisable() override;

  private:
    AmbienceLevels levels_{};
};

}  // namespace game
