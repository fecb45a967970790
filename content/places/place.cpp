/*
 * Converts places to and from their data names by enum position, and works out how far a stretch
 * has blended at a given point.
 */
#include "content/places/place.hpp"

#include <algorithm>
#include <array>

namespace content {
namespace {

constexpr std::array<std::string_view, kPlaceCount> kNames = {"countryside", "coast", "desert",
                                                              "mountains", "city"};

}  // namespace

std::string_view PlaceName(Place place) {
    return kNames[static_cast<size_t>(place)];
}

std::optional<Place> PlaceNamed(std::string_view name) {
    const auto* found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Place>(found - kNames.begin());
}

float RoadStretch::ToShareAt(float z, float length_m) const {
    // Shares 0.25 to 0.75 over 100 m give 0.5 at z = 50; length_m must be above zero.
    const float t = std::clamp(z / length_m, 0.0f, 1.0f);
    return toShareAtStart + (toShareAtEnd - toShareAtStart) * t;
}

}  // namespace content
