#pragma once
// What the game adds to the engine at launch: its scenes and services.
#include "engine/platform/application.hpp"
#include "game/scenes/game_options.hpp"

namespace game {

engine::GameSetup MakeGameSetup();
// Registers the game's scenes and makes its persistent objects; the launch
// calls it, and so do tests and benchmarks that build the game headless.
void InstallGame(engine::Engine& engine, const engine::LaunchOptions& options,
                 const GameOptions& game = {});

}  // namespace game
