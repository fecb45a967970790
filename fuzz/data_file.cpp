// A designer data file of any bytes, through its loader as a launch reads it:
// parsed, its numbers checked against their ranges, then read into the game's
// records. A bad file must end in a data fault, never in a crash; a file that
// passes must give records inside the ranges.
#include "engine/core/data_file.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "fuzz_support.hpp"
#include "game/frontend/car_data.hpp"
#include "game/modes/level_data.hpp"
#include "game/scenes/audio_manager_setup.hpp"
#include "game/scenes/gameplay_settings.hpp"
#include "game/scenes/pickup_data.hpp"
#include "game/scenes/traffic_data.hpp"
#include "game/world/places_data.hpp"
#include "sdk/ad_settings.hpp"

namespace {

struct Loader {
    const char* file;
    std::span<const engine::DataRange> ranges;
    std::function<void(const toml::table&)> read;
};

void ReadSounds(const toml::table& table) {
    for (const char* channel : {"music", "sfx", "nos", "brake", "engine", "asphaltSkid"}) {
        game::ReadSoundEntries(table, channel);
    }
}

void ReadTuning(const toml::table& table) {
    game::GameplaySettings settings;
    settings.ReadTuning(table);
    fuzz::Require(!settings.accelerations.empty(), "a car without an acceleration");
    fuzz::Require(settings.coinsPerKm >= 0 && settings.coinsPerKm <= 1000, "coinsPerKm in range");
}

void ReadTraffic(const toml::table& table) {
    const game::TrafficData data = game::ReadTrafficData(table);
    fuzz::Require(data.slowdownFactor > 0.0f && data.slowdownFactor <= 1.0f, "slowdown in range");
    for (const game::TrafficKindData& kind : data.kinds) {
        fuzz::Require(kind.frequency >= 0 && kind.frequency <= 4, "frequency in range");
        fuzz::Require(kind.paints.size() <= 12, "paints in range");
    }
}

void ReadPickups(const toml::table& table) {
    const game::PickupData data = game::ReadPickupData(table);
    fuzz::Require(data.coins >= 0 && data.coins <= 32 && data.coinsPerRow >= 1, "pool in range");
}

void ReadCars(const toml::table& table) {
    const game::GarageData garage = game::ReadGarageData(table);
    for (size_t car = 1; car < garage.cars.size(); ++car) {
        fuzz::Require(garage.cars[car].adCount >= 1, "a car for sale needs advertisements");
    }
}

const Loader kLoaders[] = {
    {"ads.toml", sdk::AdDataRanges(),
     [](const toml::table& t) { (void)sdk::ReadAdSettings(t, "ads.toml"); }},
    {"cars.toml", game::GarageDataRanges(), ReadCars},
    {"levels.toml", {}, [](const toml::table& t) { (void)game::ReadLevelData(t); }},
    {"links.toml", {}, [](const toml::table& t) { (void)game::GameplaySettings::ReadLinks(t); }},
    {"pickups.toml", game::PickupDataRanges(), ReadPickups},
    {"places.toml", game::PlacesDataRanges(),
     [](const toml::table& t) { (void)game::ReadPlacesData(t).Route(); }},
    {"sounds.toml", {}, ReadSounds},
    {"traffic.toml", game::TrafficDataRanges(), ReadTraffic},
    {"tuning.toml", game::GameplaySettings::TuningRanges(), ReadTuning},
};

const Loader& ThisTargetsLoader() {
    for (const Loader& loader : kLoaders) {
        if (std::strcmp(loader.file, LANESHIFT_FUZZ_DATA_FILE) == 0) return loader;
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Loader& loader = (fuzz::Quiet(), ThisTargetsLoader());
    const engine::DataFileResult parsed =
        engine::ParseDataText({reinterpret_cast<const char*>(data), size}, loader.file);
    if (!parsed.ok()) return 0;
    if (engine::CheckDataRanges(parsed.table, loader.file, loader.ranges)) return 0;
    try {
        loader.read(parsed.table);
    } catch (const fuzz::DataFaultThrown&) {
    }
    return 0;
}
