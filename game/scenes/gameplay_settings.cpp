/*
 * Gathers what a gameplay run needs from the data files and launch options into one settings
 * value, and answers questions that depend on the chosen run. Load fills the tuning, places,
 * traffic, garage and goals but leaves the run's set-up alone; the scene builder puts that in
 * later. Route therefore gives the right answer only once the set-up is in place. The tuning file
 * is checked against a table of ranges, and a rule between two of its values is checked after
 * reading.
 */
#include "game/scenes/gameplay_settings.hpp"

#include <algorithm>
#include <string>

#include "content/cars/player_cars.hpp"
#include "engine/core/data_file.hpp"
#include "game/frontend/daily_reward.hpp"
#include "game/vehicle/close_call_chain.hpp"

namespace game {
namespace {

// Wide enough for any tuning worth trying, narrow enough that no value stops a
// run from ending or a payout from fitting in the coin count.
const engine::DataRange kTuningRanges[] = {
    {"driving.minSpeed", 1, 30},
    {"driving.acceleration", 1, content::kPlayerCarCount},
    {"driving.acceleration[]", 0.5, 50},
    {"driving.nosAcceleration", 0, 100},
    {"driving.steerSpeed", 0.5, 50},
    {"rewards.coinsPerKm", 0, 1000},
    {"rewards.coinsPerCloseCall", 0, 1000},
    {"rewards.coinsPerOverspeedSecond", 0, 1000},
    {"rewards.coinsPerCollectedCoin", 0, 1000},
    {"challenge.finishLine_m", 100, 100'000},
    // The upgrades keep a car drivable at five steps of everything: the burn never
    // reaches nothing, steering never outruns the lane change the traffic allows.
    // Their reader adds a price for every car and factors that never fall.
    {"upgrades.firstStepPrice", content::kPlayerCarCount, content::kPlayerCarCount},
    {"upgrades.firstStepPrice[]", 10, 1'000'000},
    {"upgrades.stepPriceFactor", 5, 5},
    {"upgrades.stepPriceFactor[]", 1, 100},
    {"upgrades.topSpeedPerStep", 0, 3},
    {"upgrades.accelerationPerStep", 0, 0.2},
    {"upgrades.nitroBurnCutPerStep", 0, 0.15},
    {"upgrades.nitroRefillPerStep", 0, 5},
    {"upgrades.brakesPerStep", 0, 0.3},
    {"upgrades.handlingPerStep", 0, 0.1},
    {"rewards.closeCallChainSeconds", 0.5, 10},
    {"rewards.closeCallChainCap", 1, 10},
    {"feel.speedLinesFrom", 10, 100},
    {"feel.speedLinesFull", 10, 150},
};

}  // namespace

// Hands out the same table that Load checks tuning.toml against, so a check made elsewhere uses
// the same limits. The span stays valid for the whole program, as the table is static.
std::span<const engine::DataRange> GameplaySettings::TuningRanges() {
    return kTuningRanges;
}

GameplaySettings GameplaySettings::Load(const engine::LaunchOptions& options,
                                        const GameOptions& game) {
    GameplaySettings s;
    // Parsed once and shared by the three readers below: the general tuning, the upgrades and the
    // close-call chain each take their own keys from it.
    const toml::table tuning = engine::LoadDataFile("tuning.toml", kTuningRanges);
    s.ReadTuning(tuning);
    s.upgrades = ReadUpgradeData(tuning);
    s.closeCallChain = ReadCloseCallChain(tuning);
    s.links = ReadLinks(engine::LoadDataFile("links.toml", {}));  // addresses only
    s.levelDescriptions = LoadLevelData();
    s.places = LoadPlacesData();
    s.traffic = LoadTrafficData();
    s.pickups = LoadPickupData();
    s.weather = LoadWeatherData();
    if (game.place) s.startPlace = content::PlaceNamed(*game.place);
    if (game.weather) s.heldWeather = content::WeatherNamed(*game.weather);
    s.garage = LoadGarageData();
    s.dailyCoins = ReadDailyCoins(engine::LoadDataFile("daily.toml", DailyDataRanges()));
    s.missions = ReadMissions(engine::LoadDataFile(kMissionDataFile, MissionDataRanges()));
    s.achievements =
        ReadAchievements(engine::LoadDataFile(kAchievementDataFile, AchievementDataRanges()));
    s.autopilot = game.autopilot;
    // A fallback for launches that name no quality; the scene builder replaces it with the level
    // in force, or with a replay's own.
    s.quality = options.quality.value_or(2);
    // Without a seed option the road seed is 1 on each launch, so the value is repeatable.
    s.roadSeed = options.seed.value_or(1);
    return s;
}

// A challenge level with a description is held to that level's one place, whatever startPlace
// says. A negative level counts as 0, while one past the end of the list falls through to the
// ordinary route, as do the other modes.
PlaceRoute GameplaySettings::Route() const {
    const size_t level = static_cast<size_t>(std::max(setup.level, 0));
    if (setup.challenge() && level < levelDescriptions.size()) {
        return PlaceRoute::OnePlace(levelDescriptions[level].place, places.tunnels);
    }
    return startPlace ? places.StartingIn(*startPlace).Route() : places.Route();
}

WebLinks GameplaySettings::ReadLinks(const toml::table& table) {
    const engine::DataReader links(table, "links.toml");
    return {.moreGames = links.Text("moreGames", ""),
            .privacyPolicy = links.Text("privacyPolicy", ""),
            .storeDetails = links.Text("storeDetails", "")};
}

void GameplaySettings::ReadTuning(const toml::table& table, const std::string& fileName) {
    const engine::DataReader tuning(table, fileName);
    // Both helpers pass the field's present value as the fallback, so a key left out of the file
    // keeps the default.
    auto number = [&](const std::string& path, float& field) {
        field = static_cast<float>(tuning.Number(path, field));
    };
    auto integer = [&](const char* path, int& field) {
        field = static_cast<int>(tuning.Integer(path, field));
    };
    number("driving.minSpeed", minSpeed);
    std::vector<float> read;
    for (int car = 0; car < content::kPlayerCarCount; ++car) {
        const std::string path = "driving.acceleration[" + std::to_string(car) + "]";
        // Stops at the first gap: with entries 0, 1 and 2 in the file the list has three values,
        // and the remaining cars share the last one through AccelerationOf.
        if (!table.at_path(path)) break;
        number(path, read.emplace_back(0.0f));
    }
    // The file's list replaces the defaults as a whole, never entry by entry. With no entry read
    // the defaults stay, so an empty list is never swapped in.
    if (!read.empty()) accelerations = std::move(read);
    number("driving.nosAcceleration", nosAcceleration);
    number("driving.steerSpeed", steerSpeed);
    integer("rewards.coinsPerKm", coinsPerKm);
    integer("rewards.coinsPerCloseCall", coinsPerCloseCall);
    integer("rewards.coinsPerOverspeedSecond", coinsPerOverspeedSecond);
    integer("rewards.coinsPerCollectedCoin", coinsPerCollectedCoin);
    finishLine_m = tuning.Number("challenge.finishLine_m", finishLine_m);
    number("feel.speedLinesFrom", speedLinesFrom);
    number("feel.speedLinesFull", speedLinesFull);
    // The range table limits each value by itself, so 60 for both would pass it; this check also
    // refuses equal values, which would leave no span between the two speeds.
    if (speedLinesFull <= speedLinesFrom) {
        const toml::node* at = table.at_path("feel.speedLinesFull").node();
        if (!at) at = table.at_path("feel.speedLinesFrom").node();
        const uint32_t line = at ? at->source().begin.line : 1;
        engine::DataFault(fileName + ":" + std::to_string(line) +
                          ": feel.speedLinesFull should be above feel.speedLinesFrom");
    }
}

// An index out of range takes the nearest entry: with three values, car 7 gets the third and car
// -1 the first. The list must not be empty, since size() - 1 would wrap round to a huge number.
float GameplaySettings::AccelerationOf(int carIndex) const {
    const size_t i = std::min(static_cast<size_t>(std::max(carIndex, 0)), accelerations.size() - 1);
    return accelerations[i];
}

}  // namespace game
