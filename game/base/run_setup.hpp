#pragma once
// What a run is set up to be: the menus' choices, read from the profile once
// as the run's scene is built and handed to the parts that act on them. The
// profile stays their store; nothing changes them during the run. Together
// with the player's input it decides the whole run, so a replay stores it.
#include <cstdint>

#include "game/base/mode_numbers.hpp"
#include "game/base/upgrade_steps.hpp"

namespace game {

// How close calls chain: each within `window_ms` scaled milliseconds of the
// last pays one time more than it, up to `cap` times (assets/data/tuning.toml).
// Whole numbers, as a replay stores the set-up.
struct CloseCallChainRules {
    int window_ms = 3000;
    int cap = 5;
    float window_s() const { return static_cast<float>(window_ms) / 1000.0f; }
};

struct RunSetup {
    int mode = GameMode::kEndless;                     // "CurrentMode"
    int trafficDirection = TrafficDirection::kOneWay;  // "ModeType", or a challenge level's own
    int level = 0;                                     // the challenge level played, 0-based
    int car = 0;                                       // the car driven, "SelectedCarIndex"
    int paint = 0;                                     // the car's paint, as the garage stores it
    int quality = 2;        // the graphics level: it decides which traffic meshes exist
    uint64_t seed = 0;      // the simulation's random stream starts here
    uint64_t roadSeed = 1;  // the road's scenery
    UpgradeSteps upgrades;  // the driven car's, "UpgradeEngine"+car...
    CloseCallChainRules closeCallChain;  // the designer's, not the profile's
    int day = 0;                         // the daily road's day, counted from 1970-01-01 (UTC)
    // As --place and --weather chose them (content::Place, content::Weather),
    // or -1: the road's usual start and the weather's own turns.
    int startPlace = -1;
    int heldWeather = -1;

    bool challenge() const { return mode == GameMode::kChallenge; }
    bool daily() const { return mode == GameMode::kDailyRoad; }
};

}  // namespace game
