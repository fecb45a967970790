#pragma once
// What the game adds to the engine at launch: its scenes and services.
#include "engine/platform/application.hpp"

namespace game {

engine::GameSetup MakeGameSetup();

}  // namespace game
