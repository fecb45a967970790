/*
 * Turns a press of a named input button into the target's click, provided the target could be
 * tapped.
 */
#include "game/util/tap_button_key.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

void TapButtonKey::Update() {
    if (!target || !engine::Input::GetButtonDown(inputButton)) return;
    const engine::Canvas* canvas = target->GetComponentInParent<engine::Canvas>();
    if (!target->gameObject().activeInHierarchy() || !target->interactable) return;
    // A target with no canvas above it passes; just a canvas that is found can block the tap.
    if (canvas && !canvas->isActiveAndEnabled()) return;
    target->onClick.Invoke();
}

}  // namespace game
