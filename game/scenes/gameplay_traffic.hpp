#pragma once
// The gameplay scene's traffic: templates of the six traffic kinds, their
// copies and the lane markers, tuned by assets/data/traffic.toml.
#include "game/scenes/traffic_data.hpp"

namespace game {

class TrafficPooling;

// Traffic cars' bodies sit on this layer; their look-ahead volumes watch for it.
inline constexpr int kTrafficCarsLayer = 10;

// The pool from the traffic data read at launch; a challenge level (0-based,
// or -1 outside challenge mode) takes its own share of the records.
TrafficPooling& BuildGameplayTraffic(const TrafficData& data, int quality, int challengeLevel = -1);

}  // namespace game
