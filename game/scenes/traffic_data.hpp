#pragma once
// The highway traffic's designer data (assets/data/traffic.toml), read at launch.
#include <toml++/toml.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data_ranges.hpp"

namespace game {

// The data file's table names, in content::TrafficKind order.
inline constexpr std::array<const char*, 6> kTrafficKindNames{"hatchback", "saloon", "suv",
                                                              "van",       "lorry",  "bus"};

struct TrafficKindData {
    float speed = 18.0f;  // m/s
    int frequency = 1;    // copies of each paint's record
    // Body colours, 0xRRGGBB, one pool record each; none: one record in the kind's own colour.
    std::vector<uint32_t> paints;
};

struct TrafficData {
    // A hit by the player slows the whole game to this for slowdownTime real seconds.
    float slowdownFactor = 0.3f;
    float slowdownTime = 1.0f;
    // How far the close-call volume reaches either side of a car body, metres.
    float closeCallMargin = 1.6f;
    // The horn: how far ahead a car hears it, and how long it takes to move over.
    float hornReach_m = 70.0f;
    float hornMoveSeconds = 1.2f;
    std::array<TrafficKindData, kTrafficKindNames.size()> kinds;
    // By challenge level: how many of the records, in order, its pool holds
    // (before the pool doubles the first half of them). A level not listed holds all.
    std::vector<int> challengeRecords;
};

inline constexpr const char* kTrafficDataFile = "traffic.toml";

// A value of the wrong kind stops the game naming the file, line and key.
TrafficData ReadTrafficData(const toml::table& table,
                            const std::string& fileName = kTrafficDataFile);
// Reads assets/data/traffic.toml; a missing, malformed or out-of-range file stops the game.
TrafficData LoadTrafficData();
std::span<const engine::DataRange> TrafficDataRanges();

}  // namespace game
