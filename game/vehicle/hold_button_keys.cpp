#include "game/vehicle/hold_button_keys.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"

namespace game {

void HoldButtonKeys::Update() {
    // A hidden button (nitro without nitro) takes no presses; a key still held
    // when it shows again presses it then.
    if (!target->gameObject().activeInHierarchy()) {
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
