#pragma once
// The garage's designer data (assets/data/cars.toml): one record per car, in
// car-index order, and the paint palette the records' paints index.
#include <toml++/toml.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/data_ranges.hpp"
#include "engine/core/math.hpp"

namespace game {

struct CarData {
    std::string carName;  // shown in the garage
    std::string tagline;  // one line of character under the name
    int price = 0;        // coins
    int adCount = 0;      // watched rewarded advertisements that unlock the car
    // Current paint, an index into the palette: the designed one until the
    // garage reads the player's choice from the profile.
    int colorIndex = 0;
};

struct GarageData {
    std::vector<CarData> cars;          // by car index
    std::vector<engine::Color> colors;  // the palette, by paint index
};

inline constexpr const char* kGarageDataFile = "cars.toml";
// The ranges of the file's numbers.
std::span<const engine::DataRange> GarageDataRanges();

// One [[car]] entry per player car and a palette of "#RRGGBB" texts. A missing
// or malformed value, a car count other than the models', a negative price or
// count, or a paint outside the palette stops the game naming the file, line
// and reason.
GarageData ReadGarageData(const toml::table& table, const std::string& fileName = kGarageDataFile);

// Reads assets/data/cars.toml; a missing or malformed file stops the game too.
GarageData LoadGarageData();

}  // namespace game
