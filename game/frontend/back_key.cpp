#include "game/frontend/back_key.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/advertisement_showing.hpp"
#include "game/autopilot/menu_autopilot.hpp"

namespace game {

void BackKey::Update() {
    if (!engine::Input::GetButtonDown("Cancel") || AdvertisementShowing()) return;
    for (BackKeyTarget* target : engine::Engine::Current().FindObjectsOfType<BackKeyTarget>()) {
        engine::Button* arrow = target->GetComponent<engine::Button>();
        engine::Vec2 point;
        // Only the arrow a finger could tap now: on a shown panel, not covered.
        if (arrow && arrow->interactable && MenuAutopilot::TapPoint(*arrow, point)) {
            arrow->onClick.Invoke();
            return;
        }
    }
}

}  // namespace game
