#pragma once
// What the gameplay scene takes from designer data and the command line,
// read once at launch so a malformed file stops the game before it starts.
#include <toml++/toml.h>

#include <span>
#include <string>
#include <vector>

#include "engine/platform/launch_options.hpp"
#include "game/base/run_setup.hpp"
#include "game/frontend/car_data.hpp"
#include "game/modes/achievements.hpp"
#include "game/modes/level_data.hpp"
#include "game/modes/missions.hpp"
#include "game/scenes/game_options.hpp"
#include "game/scenes/pickup_data.hpp"
#include "game/scenes/traffic_data.hpp"
#include "game/util/web_link.hpp"
#include "game/vehicle/upgrade_data.hpp"
#include "game/world/places_data.hpp"
#include "game/world/weather_data.hpp"

namespace game {

struct GameplaySettings {
    // Driving (assets/data/tuning.toml).
    float minSpeed = 16.0f;
    // Speed gain without nitro, by car index: each car's own, so dearer cars
    // reach their higher top speeds sooner, not later.
    std::vector<float> accelerations{4.5f};
    float nosAcceleration = 14.0f;
    float steerSpeed = 7.5f;
    // The cars' upgrades: their prices and what a step adds.
    UpgradeData upgrades;
    // Coins per km, per close call, per overspeed second, per collected coin.
    int coinsPerKm = 30;
    int coinsPerCloseCall = 5;
    int coinsPerOverspeedSecond = 1;
    int coinsPerCollectedCoin = 3;
    CloseCallChainRules closeCallChain;
    // How far ahead of the car's start the race level's finish line stands.
    double finishLine_m = 1100.0;
    // Speed lines fade in from the first speed to full at the second, m/s.
    float speedLinesFrom = 38.0f;
    float speedLinesFull = 52.0f;
    // The challenge levels' descriptions, by level number.
    std::vector<LevelData> levelDescriptions;
    // The endless road's places (assets/data/places.toml).
    PlacesData places;
    // Their weather (assets/data/weather.toml).
    WeatherTable weather;
    // From the command line: where the endless road starts, and a weather held.
    std::optional<content::Place> startPlace;
    std::optional<content::Weather> heldWeather;
    // Links (assets/data/links.toml).
    WebLinks links;
    // The traffic and pickup pools (assets/data/traffic.toml, pickups.toml).
    TrafficData traffic;
    PickupData pickups;
    // The missions, in the order they are handed out (assets/data/missions.toml).
    std::vector<Mission> missions;
    // The lifetime goals (assets/data/achievements.toml).
    std::vector<Achievement> achievements;
    // The daily reward's coins by streak day (assets/data/daily.toml).
    std::vector<int> dailyCoins;
    // The cars' records and the paint palette (assets/data/cars.toml).
    GarageData garage;
    // Launch.
    bool autopilot = false;
    int quality = 2;
    uint64_t roadSeed = 1;
    // The profile's choices for this run, read as its scene is built.
    RunSetup setup;

    static GameplaySettings Load(const engine::LaunchOptions& options, const GameOptions& game);
    // The places this run's road passes: a challenge level stays in its own.
    PlaceRoute Route() const;
    // The driving and reward values of a tuning table (assets/data/tuning.toml)
    // over the defaults; a value of the wrong kind stops the game.
    void ReadTuning(const toml::table& tuning, const std::string& fileName = "tuning.toml");
    static std::span<const engine::DataRange> TuningRanges();
    // The addresses of a links table (assets/data/links.toml).
    static WebLinks ReadLinks(const toml::table& links);
    // The car's own acceleration; a car past the end of the list takes the last.
    float AccelerationOf(int carIndex) const;
};

}  // namespace game
