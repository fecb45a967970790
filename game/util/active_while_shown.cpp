/*
 * Copies the canvas's enabled state to the content, calling SetActive only on a difference.
 */
#include "game/util/active_while_shown.hpp"

#include "engine/ui/canvas.hpp"

namespace game {

void ActiveWhileShown::LateUpdate() {
    const bool shown = canvas->enabled();
    if (content->activeSelf() != shown) content->SetActive(shown);
}

}  // namespace game
