#pragma once
// Scene 1: the main menu, its showroom and its seven panels.
#include "engine/core/engine.hpp"
#include "game/scenes/gameplay_settings.hpp"

namespace game {

void RegisterMainMenuScene(engine::Engine& engine, const GameplaySettings& settings);

}  // namespace game
