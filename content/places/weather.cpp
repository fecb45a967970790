/*
 * Converts weathers to and from their data names, using the enum's value as the table index.
 */
#include "content/places/weather.hpp"

#include <algorithm>
#include <array>

namespace content {
namespace {

constexpr std::array<std::string_view, kWeatherCount> kNames = {"clear", "rain", "fog", "snow"};

}  // namespace

std::string_view WeatherName(Weather weather) {
    return kNames[static_cast<size_t>(weather)];
}

std::optional<Weather> WeatherNamed(std::string_view name) {
    // Matches the whole name, case included; an unknown one gives nullopt.
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Weather>(found - kNames.begin());
}

}  // namespace content
