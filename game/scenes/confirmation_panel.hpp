#pragma once
// The card that asks before coins are spent, for any scene that spends them.
#include "engine/ui/canvas.hpp"

namespace game::panel_parts {

// Builds the scene's Confirmation and its card, hidden, at `sortOrder`.
engine::Canvas& ConfirmationPanel(int sortOrder);

}  // namespace game::panel_parts
