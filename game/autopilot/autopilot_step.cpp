/*
 * Puts the key on the button's own game object, where MenuAutopilot later finds it.
 */
#include "game/autopilot/autopilot_step.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"

namespace game {

void MarkAutopilotStep(engine::Button& button, RouteKey key) {
    button.gameObject().AddComponent<AutopilotStep>().key = key;
}

}  // namespace game
