/*
 * Turns the pickup table into a PickupData. LoadPickupData is the full path: it loads the file
 * against the ranges above, then hands the table to ReadPickupData, which converts the values and
 * applies no ranges itself.
 */
#include "game/scenes/pickup_data.hpp"

#include "engine/core/data_file.hpp"

namespace game {
namespace {

// Every copy is a whole object with its own mesh and trigger: a pool of thousands
// would take the memory of the whole game.
const engine::DataRange kPickupDataRanges[] = {
    {"frequency.coin", 0, 32},       {"frequency.nitro", 0, 32},  {"frequency.colour", 0, 32},
    {"frequency.star", 0, 32},       {"coin_row.rows", 0, 16},    {"coin_row.coins", 1, 20},
    {"coin_row.spacing_m", 0.5, 50}, {"coin_row.delay_s", 0, 30}, {"challenge.stars", 0, 32},
};

}  // namespace

PickupData ReadPickupData(const toml::table& table, const std::string& fileName) {
    const engine::DataReader data(table, fileName);
    PickupData d;
    // The field's present value goes in as the fallback, so the struct's initialisers are the one
    // home of the defaults, such as 6 coins.
    auto count = [&](const char* path, int& field) {
        field = static_cast<int>(data.Integer(path, field));
    };
    count("frequency.coin", d.coins);
    count("frequency.nitro", d.nitros);
    count("frequency.colour", d.colours);
    count("frequency.star", d.stars);
    count("coin_row.rows", d.coinRows);
    count("coin_row.coins", d.coinsPerRow);
    d.coinSpacing_m = data.Number("coin_row.spacing_m", d.coinSpacing_m);
    d.coinRowDelay_s = static_cast<float>(data.Number("coin_row.delay_s", d.coinRowDelay_s));
    count("challenge.stars", d.challengeStars);
    return d;
}

PickupData LoadPickupData() {
    return ReadPickupData(engine::LoadDataFile(kPickupDataFile, kPickupDataRanges));
}

// The span views a static array, so it stays valid for the whole process.
std::span<const engine::DataRange> PickupDataRanges() {
    return kPickupDataRanges;
}

}  // namespace game
