/*
 * Watches each frame for a press of "Cancel" and passes it to at most one receiver. The first
 * marked button that could be tapped now gets the click; failing that, the main menu opens its
 * quit question.
 */
#include "game/frontend/back_key.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/tap_point.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ads/advertisement_showing.hpp"
#include "game/frontend/back_key_target.hpp"
#include "game/frontend/quit_confirmation.hpp"

namespace game {

void BackKey::Update() {
    if (!engine::Input::GetButtonDown("Cancel") || AdvertisementShowing()) return;
    engine::UiSystem* ui = engine::UiSystem::Find();
    if (!ui) return;
    for (BackKeyTarget* target : engine::Engine::Current().FindObjectsOfType<BackKeyTarget>()) {
        engine::Button* arrow = target->GetComponent<engine::Button>();
        // Only the arrow a finger could tap now: on a shown panel, not covered.
        if (arrow && engine::TapPoint(*ui, *arrow)) {
            arrow->onClick.Invoke();
            return;
        }
    }
    // Reached only when no arrow took the press; a question already open is not opened again.
    if (mainMenu->enabled() && !quit->open()) quit->Open();
}

}  // namespace game
