#pragma once
// The weather as the designer wrote it in assets/data/weather.toml: each
// place's odds of each weather, what each weather does, and how long one
// takes to turn into the next.
#include <toml++/toml.h>

#include <span>
#include <string>

#include "engine/core/data_ranges.hpp"
#include "game/world/weather_cycle.hpp"

namespace game {

inline constexpr const char* kWeatherDataFile = "weather.toml";

// A number outside its range, or a place whose odds are all 0, stops the game
// naming the file, line, key and range.
WeatherTable ReadWeatherData(const toml::table& table,
                             const std::string& fileName = kWeatherDataFile);
WeatherTable LoadWeatherData();
// The ranges of the file's numbers, checked when it loads.
std::span<const engine::DataRange> WeatherDataRanges();

}  // namespace game
