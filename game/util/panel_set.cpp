/*
 * Switches a whole set off and then one member on; canvases are toggled as components, game
 * objects as a whole.
 */
#include "game/util/panel_set.hpp"

namespace game {

void ShowOnly(std::span<engine::Canvas* const> panels, engine::Canvas& shown) {
    for (engine::Canvas* panel : panels) panel->SetEnabled(false);
    shown.SetEnabled(true);
}

void ShowOnly(std::span<engine::GameObject* const> panels, engine::GameObject& shown) {
    for (engine::GameObject* panel : panels) panel->SetActive(false);
    shown.SetActive(true);
}

}  // namespace game
