#pragma once
// The gameplay scene's traffic: templates of the six traffic kinds, their
// copies and the lane markers, tuned by assets/data/traffic.toml.
#include <toml++/toml.h>

namespace game {

class TrafficPooling;

// Traffic cars' bodies sit on this layer; their look-ahead volumes watch for it.
inline constexpr int kTrafficCarsLayer = 10;

// The pool from the loaded traffic data file (assets/data/traffic.toml).
TrafficPooling& BuildGameplayTraffic(const toml::table& trafficData, int quality);

}  // namespace game
