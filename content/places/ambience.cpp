/*
 * Turns ambience layers into their data names and sound names, and data names back into layers,
 * through two tables indexed by the enum's value.
 */
#include "content/places/ambience.hpp"

#include <algorithm>
#include <array>

namespace content {
namespace {

// Entries follow AmbienceLayer's order, since a position found here is cast straight back to a
// layer.
constexpr std::array<std::string_view, kAmbienceLayerCount> kNames = {"wind", "rain", "sea", "city",
                                                                      "tyres"};
constexpr std::array<std::string_view, kAmbienceLayerCount> kSounds = {
    "WindLoop", "RainLoop", "SeaLoop", "CityHum", "WetTyres"};

}  // namespace

std::string_view AmbienceName(AmbienceLayer layer) {
    return kNames[static_cast<size_t>(layer)];
}

std::optional<AmbienceLayer> AmbienceNamed(std::string_view name) {
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<AmbienceLayer>(found - kNames.begin());
}

std::string_view AmbienceSound(AmbienceLayer layer) {
    return kSounds[static_cast<size_t>(layer)];
}

}  // namespace content
