#include "game/scenes/gameplay_settings.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "content/cars/player_cars.hpp"
#include "engine/core/data_file.hpp"

namespace game {

GameplaySettings GameplaySettings::Load(const engine::LaunchOptions& options,
                                        const GameOptions& game) {
    GameplaySettings s;
    const toml::table tuningTable = engine::LoadDataFile("tuning.toml");
    const toml::table linksTable = engine::LoadDataFile("links.toml");
    const engine::DataReader tuning(tuningTable, "tuning.toml");
    const engine::DataReader links(linksTable, "links.toml");
    auto number = [&](const char* path, float fallback) {
        return static_cast<float>(tuning.Number(path, fallback));
    };
    auto integer = [&](const char* path, int fallback) {
        return static_cast<int>(tuning.Integer(path, fallback));
    };
    s.minSpeed = number("driving.minSpeed", s.minSpeed);
    s.accelerations.clear();
    for (int car = 0; car < content::kPlayerCarCount; ++car) {
        const std::string path = "driving.acceleration[" + std::to_string(car) + "]";
        if (!tuningTable.at_path(path)) break;
        s.accelerations.push_back(number(path.c_str(), 0.0f));
    }
    if (s.accelerations.empty()) s.accelerations.push_back(GameplaySettings{}.accelerations[0]);
    s.nosAcceleration = number("driving.nosAcceleration", s.nosAcceleration);
    s.steerSpeed = number("driving.steerSpeed", s.steerSpeed);
    s.coinsPerKm = integer("rewards.coinsPerKm", s.coinsPerKm);
    s.coinsPerCloseCall = integer("rewards.coinsPerCloseCall", s.coinsPerCloseCall);
    s.coinsPerOverspeedSecond =
        integer("rewards.coinsPerOverspeedSecond", s.coinsPerOverspeedSecond);
    s.coinsPerCollectedCoin = integer("rewards.coinsPerCollectedCoin", s.coinsPerCollectedCoin);
    s.finishLine_m = tuning.Number("challenge.finishLine_m", s.finishLine_m);
    s.levelDescriptions = LoadLevelData();
    s.places = LoadPlacesData();
    s.trafficData = std::make_shared<const toml::table>(engine::LoadDataFile("traffic.toml"));
    s.pickupData = std::make_shared<const toml::table>(engine::LoadDataFile("pickups.toml"));
    s.garage = LoadGarageData();
    s.links = {.moreGames = links.Text("moreGames", ""),
               .privacyPolicy = links.Text("privacyPolicy", ""),
               .storeDetails = links.Text("storeDetails", "")};
    s.autopilot = game.autopilot;
    s.quality = options.quality.value_or(2);
    s.roadSeed = options.seed.value_or(1);
    return s;
}

PlaceRoute GameplaySettings::Route() const {
    const size_t level = static_cast<size_t>(std::max(setup.level, 0));
    if (setup.challenge() && level < levelDescriptions.size()) {
        return PlaceRoute::OnePlace(levelDescriptions[level].place);
    }
    return places.Route();
}

float GameplaySettings::AccelerationOf(int carIndex) const {
    const size_t i = std::min(static_cast<size_t>(std::max(carIndex, 0)), accelerations.size() - 1);
    return accelerations[i];
}

}  // namespace game
