#pragma once
// The places of the endless road as the designer wrote them in
// assets/data/places.toml: the legs driven in turn, how many chunks a change
// of place blends over, and each place's air.
#include <toml++/toml.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data_ranges.hpp"
#include "game/world/place_atmosphere.hpp"
#include "game/world/place_route.hpp"

namespace game {

inline constexpr const char* kPlacesDataFile = "places.toml";

struct PlacesData {
    std::vector<PlaceLeg> legs{{content::Place::Countryside, 30}};
    int blendChunks = 3;
    std::array<PlaceAir, content::kPlaceCount> air{};
    TunnelPlan tunnels{};

    PlaceRoute Route() const { return PlaceRoute(legs, blendChunks, tunnels); }
    // The same legs in the same order, turned round to start at the first
    // leg in `place` (unchanged if none is).
    PlacesData StartingIn(content::Place place) const;
};

// A leg naming no known place, a number outside its range, a blend as long
// as the shortest leg, or tunnels no farther apart than they are long stops the game naming the
// file, line, key and range.
PlacesData ReadPlacesData(const toml::table& table, const std::string& fileName = kPlacesDataFile);
PlacesData LoadPlacesData();
// The ranges of the file's numbers, checked when it loads.
std::span<const engine::DataRange> PlacesDataRanges();

}  // namespace game
