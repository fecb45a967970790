#pragma once
// Scene 0: the boot screen. It makes the persistent managers, starts the
// analytics and hands over to the main menu behind the percentage count.
#include "engine/core/engine.hpp"
#include "game/scenes/launch_choices.hpp"

namespace game {

// The command line's choices are written again once the profile is set up.
void RegisterBootScene(engine::Engine& engine, const LaunchChoices& choices);

}  // namespace game
