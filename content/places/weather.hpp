#pragma once
// The weathers the road is driven in. Weather is a look: it changes the fog,
// the light and what falls from the sky, never how the car handles, so a run
// plays the same whatever the sky does.
#include <cstdint>
#include <optional>
#include <string_view>

namespace content {

enum class Weather : uint8_t { Clear, Rain, Fog, Snow, kCount };
inline constexpr int kWeatherCount = static_cast<int>(Weather::kCount);

// The lower-case name the designer data use ("clear", "rain", "fog", "snow").
std::string_view WeatherName(Weather weather);
std::optional<Weather> WeatherNamed(std::string_view name);

}  // namespace content
