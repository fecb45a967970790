#pragma once
// Reads a run's set-up from the profile, as the run's scene is built.
#include "game/base/run_setup.hpp"

namespace game {

// Past the last level the player replays one drawn at random ("TempCurrentLevel").
// A challenge level brings its own traffic direction. The car falls back to car
// 0 when the stored one is outside 0 .. carCount - 1.
RunSetup StoredRunSetup(int carCount);

}  // namespace game
