#pragma once
// A set of panels of which one is up at a time: the menu's screens, the run's
// screens, the shop's tab contents, the garage's cars and marks, the banners.
#include <span>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

// Hides every panel of the set, then shows `shown`. The shown one is hidden
// first as well, so showing the panel already up runs its hide and show hooks
// again, as the first showing did.
void ShowOnly(std::span<engine::Canvas* const> panels, engine::Canvas& shown);
void ShowOnly(std::span<engine::GameObject* const> panels, engine::GameObject& shown);

}  // namespace game
