#pragma once
// `--replay FILE` and `--verify FILE`: a recorded run played back in a window
// or headless, or re-simulated headless and checked against what it claims.
// Neither opens the player's profile, so both work while a game holds it.
#include <functional>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/platform/launch_options.hpp"
#include "game/scenes/game_options.hpp"

namespace game {

// Exit statuses: 0 the run reached what it claims, 1 it did not, 3 the file
// cannot be played (unreadable, damaged, foreign, another version's).
inline constexpr int kReplayDiffers = 1;
inline constexpr int kReplayUnreadable = 3;

// The status when the launch asked for a replay or a verification, else
// nullopt. `install` puts the game into the launch's engine.
using GameInstaller =
    std::function<void(engine::Engine&, const engine::LaunchOptions&, const GameOptions&)>;
std::optional<int> RunReplayLaunch(const engine::LaunchOptions& options, const GameOptions& game,
                                   const GameInstaller& install);

}  // namespace game
