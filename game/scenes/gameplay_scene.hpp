#pragma once
// Scene 2: one run on the endless highway.
#include "engine/core/engine.hpp"
#include "game/scenes/gameplay_settings.hpp"

namespace game {

void RegisterGameplayScene(engine::Engine& engine, const GameplaySettings& settings);

}  // namespace game
