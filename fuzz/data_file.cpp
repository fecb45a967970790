// A designer data file of any bytes, through its loader as a launch reads it:
// parsed, its numbers checked against their ranges, then read into the game's
// records. A bad file must end in a data fault, never in a crash; a file that
// passes must give records inside the ranges.
#include "engine/core/data_file.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string_view>

#include "fuzz_support.hpp"
#include "game/frontend/car_data.hpp"
#include "game/frontend/daily_reward.hpp"
#include "game/frontend/shop_offers.hpp"
#include "game/modes/achievements.hpp"
#include "game/modes/level_data.hpp"
#include "game/modes/missions.hpp"
#include "game/scenes/audio_manager_setup.hpp"
#include "game/scenes/gameplay_settings.hpp"
#include "game/scenes/pickup_data.hpp"
#include "game/scenes/traffic_data.hpp"
#include "game/vehicle/close_call_chain.hpp"
#include "game/vehicle/upgrade_data.hpp"
#include "game/world/places_data.hpp"
#include "game/world/weather_data.hpp"
#include "sdk/ad_settings.hpp"
#include "sdk/store_settings.hpp"

namespace {

// One data file the target can be built for: the ranges its numbers must pass, then the function
// that reads the table and checks the records made from it.
struct Loader {
    const char* file;
    // A view that does not own its ranges, so what it points to must outlive the table of loaders.
    // Empty for files listed without ranges.
    std::span<const engine::DataRange> ranges;
    // May end in DataFaultThrown, which the entry point accepts, or in the abort of a failed
    // Require, which it does not.
    std::function<void(const toml::table&)> read;
};

// Makes no claim about the entries; it only shows that reading each channel ends normally or in a
// data fault.
void ReadSounds(const toml::table& table) {
    for (const char* channel :
         {"music", "sfx", "nos", "brake", "engine", "asphaltSkid", "ambience"}) {
        game::ReadSoundEntries(table, channel);
    }
}

// Three readers take their share of the same table, one after another, so a data fault in an
// earlier one keeps the later ones from running.
void ReadTuning(const toml::table& table) {
    game::GameplaySettings settings;
    settings.ReadTuning(table);
    fuzz::Require(!settings.accelerations.empty(), "a car without an acceleration");
    fuzz::Require(settings.coinsPerKm >= 0 && settings.coinsPerKm <= 1000, "coinsPerKm in range");
    const game::UpgradeData upgrades = game::ReadUpgradeData(table);
    for (int car = 0; car < static_cast<int>(upgrades.firstStepPrice.size()); ++car) {
        // Starts at 1 because each step is compared with the one before. Equal prices pass: 100,
        // 100, 150 holds, while 100, 90 stops the run.
        for (int step = 1; step < game::kUpgradeSteps; ++step) {
            fuzz::Require(upgrades.PriceOf(car, step) >= upgrades.PriceOf(car, step - 1),
                          "an upgrade step costs no less than the one before");
        }
    }
    const game::CloseCallChainRules chain = game::ReadCloseCallChain(table);
    fuzz::Require(chain.cap >= 1 && chain.cap <= 10 && chain.window_ms >= 500, "chain in range");
}

void ReadTraffic(const toml::table& table) {
    const game::TrafficData data = game::ReadTrafficData(table);
    // Zero is refused and 1 is allowed. A NaN fails too, since every comparison with it is false;
    // the same goes for the other float checks written this way.
    fuzz::Require(data.slowdownFactor > 0.0f && data.slowdownFactor <= 1.0f, "slowdown in range");
    for (const game::TrafficKindData& kind : data.kinds) {
        fuzz::Require(kind.frequency >= 0 && kind.frequency <= 4, "frequency in range");
        fuzz::Require(kind.paints.size() <= 12, "paints in range");
    }
}

void ReadPickups(const toml::table& table) {
    const game::PickupData data = game::ReadPickupData(table);
    // A pool of no coins is allowed, but a row must hold at least one.
    fuzz::Require(data.coins >= 0 && data.coins <= 32 && data.coinsPerRow >= 1, "pool in range");
}

void ReadCars(const toml::table& table) {
    const game::GarageData garage = game::ReadGarageData(table);
    // Car 0 is left out of the check, so it may have an adCount of 0. A list that is empty or
    // holds one car skips the loop.
    for (size_t car = 1; car < garage.cars.size(); ++car) {
        fuzz::Require(garage.cars[car].adCount >= 1, "a car for sale needs advertisements");
    }
}

void ReadAchievements(const toml::table& table) {
    std::set<int> ids;
    for (const game::Achievement& a : game::ReadAchievements(table)) {
        // The range is tested before insert, so only valid ids enter the set. The second member of
        // insert's result is false for an id already there, which is how a duplicate is caught.
        fuzz::Require(a.id >= 0 && a.id < game::kAchievementIds && ids.insert(a.id).second,
                      "an achievement's id in range and used once");
        fuzz::Require(a.goal >= 1.0f, "an achievement's goal");
    }
}

void ReadDaily(const toml::table& table) {
    for (const int coins : game::ReadDailyCoins(table)) {
        // Both ends are included, so 1 and 100,000 coins pass and 0 does not.
        fuzz::Require(coins >= 1 && coins <= 100'000, "a day's coins in range");
    }
}

void ReadMissions(const toml::table& table) {
    const std::vector<game::Mission> missions = game::ReadMissions(table);
    // More missions than slots are fine; fewer stop the run.
    fuzz::Require(missions.size() >= game::kMissionSlots, "a mission for every slot");
    for (const game::Mission& mission : missions) {
        fuzz::Require(mission.goal >= 0.1f && mission.coins >= 1, "a mission's goal and pay");
    }
}

void ReadShop(const toml::table& table) {
    // Only the offers are checked here; the file name is passed along with the table.
    const game::ShopOffersResult read = game::ReadShopOffers(table, "shop.toml");
    for (const game::ShopOffer& offer : read.offers) {
        fuzz::Require(offer.tab < game::ShopOffer::kTabCount, "an offer on a tab");
        fuzz::Require(offer.coins >= 0 && offer.coins <= game::kMostCoinsInAnOffer,
                      "an offer's coins in range");
        fuzz::Require(offer.stack >= 1 && offer.stack <= game::kMostStackedCoins, "a stack");
    }
}

void ReadStore(const toml::table& table) {
    const sdk::store::StoreSettingsResult read = sdk::store::ReadStoreSettings(table, "store.toml");
    // Refused settings are an accepted outcome, so the promises below are tested only on settings
    // that read well.
    if (!read.ok()) return;
    const sdk::store::StoreSettings& store = read.settings;
    fuzz::Require(store.declineProbability >= 0 && store.declineProbability <= 1, "a share");
    for (const sdk::store::Product& product : store.products) {
        // Compares addresses, not ids. If two products shared an id, Find could return only one of
        // them for it, and the check would fail for the other.
        fuzz::Require(store.Find(product.id) == &product, "each product named once");
    }
}

void ReadWeather(const toml::table& table) {
    const game::WeatherTable weather = game::ReadWeatherData(table);
    fuzz::Require(weather.changeSeconds >= 0.5f, "a change takes time");
    // Each entry is itself a list of odds, and each number is held to 0 to 100 on its own; their
    // sum is not checked.
    for (const auto& odds : weather.odds) {
        for (const float odd : odds) fuzz::Require(odd >= 0.0f && odd <= 100.0f, "odds in range");
    }
    for (const game::WeatherLook& look : weather.looks) {
        fuzz::Require(look.fogScale >= 0.2f && look.lightScale >= 0.3f, "a look one can see in");
    }
}

// One row for each data file, matched by name in ThisTargetsLoader. The range functions run once,
// when this table is initialised, not for each input. The rows for ads, levels, links and places
// discard their result, so they test only that reading ends properly; places also works out its
// route.
const Loader kLoaders[] = {
    {"achievements.toml", game::AchievementDataRanges(), ReadAchievements},
    {"ads.toml", sdk::AdDataRanges(),
     [](const toml::table& t) { (void)sdk::ReadAdSettings(t, "ads.toml"); }},
    {"cars.toml", game::GarageDataRanges(), ReadCars},
    {"daily.toml", game::DailyDataRanges(), ReadDaily},
    {"levels.toml", {}, [](const toml::table& t) { (void)game::ReadLevelData(t); }},
    {"links.toml", {}, [](const toml::table& t) { (void)game::GameplaySettings::ReadLinks(t); }},
    {"missions.toml", game::MissionDataRanges(), ReadMissions},
    {"pickups.toml", game::PickupDataRanges(), ReadPickups},
    {"places.toml", game::PlacesDataRanges(),
     [](const toml::table& t) { (void)game::ReadPlacesData(t).Route(); }},
    {"shop.toml", game::ShopOfferRanges(), ReadShop},
    {"sounds.toml", {}, ReadSounds},
    {"store.toml", sdk::store::StoreDataRanges(), ReadStore},
    {"traffic.toml", game::TrafficDataRanges(), ReadTraffic},
    {"tuning.toml", game::GameplaySettings::TuningRanges(), ReadTuning},
    {"weather.toml", game::WeatherDataRanges(), ReadWeather},
};

// The file is fixed when the target is compiled, so one build exercises one loader. A name that
// matches no row aborts at the first input instead of testing nothing.
const Loader& ThisTargetsLoader() {
    for (const Loader& loader : kLoaders) {
        if (std::strcmp(loader.file, LANESHIFT_FUZZ_DATA_FILE) == 0) return loader;
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Initialised once, on the first input. The comma operator runs Quiet first, so the throwing
    // fault handler is in place before any data is parsed.
    static const Loader& loader = (fuzz::Quiet(), ThisTargetsLoader());
    // The input has no terminating zero, so it is passed as a pointer with its length.
    const engine::DataFileResult parsed =
        engine::ParseDataText({reinterpret_cast<const char*>(data), size}, loader.file);
    if (!parsed.ok()) return 0;
    // A result that tests true is a range fault and ends the input here, so the readers see only
    // tables that passed their ranges.
    if (engine::CheckDataRanges(parsed.table, loader.file, loader.ranges)) return 0;
    // Only the expected data fault is caught. Any other exception escapes and ends the run, and a
    // failed Require aborts without throwing, so neither can pass for a bad file.
    try {
        loader.read(parsed.table);
    } catch (const fuzz::DataFaultThrown&) {
    }
    return 0;
}
