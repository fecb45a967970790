#pragma once
// The pickup pools' designer data (assets/data/pickups.toml), read at launch.
#include <toml++/toml.h>

#include <span>
#include <string>

#include "engine/core/data_ranges.hpp"

namespace game {

struct PickupData {
    // Copies of each single pickup in the run's pool.
    int coins = 6;
    int nitros = 1;
    int colours = 3;
    int stars = 1;
    // Rows of coins down one lane, recycled as one.
    int coinRows = 4;
    int coinsPerRow = 5;
    double coinSpacing_m = 4.0;
    // Long enough that a car at its slowest has left the last coin of the row
    // behind before the first one comes back, so no coin is collected twice.
    float coinRowDelay_s = 1.5f;
    // The star levels' own pool of stars.
    int challengeStars = 3;
};

inline constexpr const char* kPickupDataFile = "pickups.toml";

// A value of the wrong kind stops the game naming the file, line and key.
PickupData ReadPickupData(const toml::table& table, const std::string& fileName = kPickupDataFile);
// Reads assets/data/pickups.toml; a missing, malformed or out-of-range file stops the game.
PickupData LoadPickupData();
std::span<const engine::DataRange> PickupDataRanges();

}  // namespace game
