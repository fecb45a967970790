#pragma once
// What a run is set up to be: the menus' choices, read from the profile once
// as the run's scene is built and handed to the parts that act on them. The
// profile stays their store; nothing changes them during the run.
#include "game/base/mode_numbers.hpp"

namespace game {

struct RunSetup {
    int mode = GameMode::kEndless;                     // "CurrentMode"
    int trafficDirection = TrafficDirection::kOneWay;  // "ModeType", or a challenge level's own
    int level = 0;                                     // the challenge level played, 0-based
    int car = 0;                                       // the car driven, "SelectedCarIndex"

    bool challenge() const { return mode == GameMode::kChallenge; }
};

}  // namespace game
