#include "game/vehicle/hold_button_keys.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

void HoldButtonKeys::Update() {
    // A hidden button (nitro without nitro, or the whole display hidden during
    // the countdown or a pause) takes no presses and lets go of one; a key
    // still held when it shows again presses it then.
    const engine::Canvas* canvas = target->GetComponentInParent<engine::Canvas>();
    if (!target->gameObject().activeInHierarchy() || (canvas && !canvas->isActiveAndEnabled())) {
        if (held_) target->OnPointerUp();
        held_ = false;
        return;
    }
    const bool held = engine::Input::GetButton(inputButton);
    if (held == held_) return;
    held_ = held;
    held ? target->OnPointerDown() : target->OnPointerUp();
}

void HoldButtonKeys::OnDisable() {
    if (held_ && target) target->OnPointerUp();
    held_ = false;
}

}  // namespace game
