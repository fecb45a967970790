#pragma once
// Scene 0: the boot screen. It makes the persistent managers, starts the
// analytics and hands over to the main menu behind the percentage count.
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "game/scenes/launch_choices.hpp"

namespace game {

// The boot screen's backdrop, top to bottom. The window shows their middle
// before any scene is made, so the splash comes up without a flash.
inline constexpr engine::Color kBootBackdropTop{0.10f, 0.15f, 0.32f, 1.0f};
inline constexpr engine::Color kBootBackdropBottom{0.02f, 0.03f, 0.07f, 1.0f};

// The command line's choices are written again once the profile is set up.
void RegisterBootScene(engine::Engine& engine, const LaunchChoices& choices);

}  // namespace game
