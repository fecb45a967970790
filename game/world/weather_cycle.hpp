#pragma once
// The weather: drawn again from the place's odds at each change of the time
// of day and on entering each new place, and turning from one weather into
// the next over a few seconds. Its draws come from the road's seed apart from
// the game's random numbers, and it changes only looks, so it never changes
// how a run plays.
#include <array>
#include <climits>
#include <optional>

#include "content/places/weather.hpp"
#include "engine/core/component.hpp"
#include "game/world/ambience_table.hpp"
#include "game/world/place_route.hpp"

namespace engine {
class Transform;
}

namespace game {

class SkyboxBlender;

// What a weather does to the scene, each as a factor or a share.
struct WeatherLook {
    float fogScale = 1.0f;    // fog start and end
    float fogGrey = 0.0f;     // 0 the phase's fog colour .. 1 its grey
    float lightScale = 1.0f;  // the sun's strength and the fog's brightness
    float wetness = 0.0f;     // 0 dry .. 1 a darkened, wet road
    float rain = 0.0f;        // how much rain falls, 0..1
    float snow = 0.0f;        // how much snow falls, 0..1
    float skyVeil = 0.0f;     // 0 the phase's sky .. 1 the fog's colour all over
    float hush = 1.0f;        // how much of the place's own ambience is heard
    AmbienceLevels sounds{};  // the ambience layers the weather brings

    static WeatherLook Mix(const WeatherLook& a, const WeatherLook& b, float t);
};

struct WeatherTable {
    // By place, by weather: the odds of each weather; a place's row needs one above 0.
    std::array<std::array<float, content::kWeatherCount>, content::kPlaceCount> odds{};
    std::array<WeatherLook, content::kWeatherCount> looks{};  // by weather
    float changeSeconds = 6.0f;
    AmbienceTable ambience;

    WeatherTable();  // clear everywhere
};

class WeatherCycle : public engine::Component {
  public:
    WeatherTable table;
    PlaceRoute route = PlaceRoute::OnePlace(content::Place::Countryside);
    uint64_t seed = 1;
    float chunkPitch_m = 100.0f;
    const engine::Transform* viewer = nullptr;
    const SkyboxBlender* timeOfDay = nullptr;
    std::optional<content::Weather> held;  // this weather all the time

    void Update() override;

    const WeatherLook& Look() const { return look_; }
    content::Weather Current() const { return current_; }
    // The weather drawn for one phase of the day in one leg of the road.
    static content::Weather Pick(const WeatherTable& table, content::Place place, uint64_t seed,
                                 int phase, int leg);

  private:
    int phase_ = INT_MIN;
    int leg_ = INT_MIN;
    content::Weather current_ = content::Weather::Clear;
    WeatherLook from_, look_;
    float progress_ = 1.0f;  // of the turn from `from_` to the current weather
};

}  // namespace game
