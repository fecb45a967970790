#pragma once
// The card of the three held missions, for the main menu and the game-over card.
#include <vector>

#include "engine/ui/ui_kit.hpp"
#include "game/modes/mission_list.hpp"

namespace game::panel_parts {

MissionList& MissionListCard(engine::GameObject& parent, const engine::UiPlace& landscape,
                             const engine::UiPlace& portrait, const std::vector<Mission>& missions,
                             bool readsProfile);

}  // namespace game::panel_parts
