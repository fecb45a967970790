/*
 * Moves a hold button's value towards 1 while pressed and 0 otherwise, scaled by frame time, and
 * clears it on disable.
 */
#include "game/vehicle/ui_controller.hpp"

#include "engine/core/time.hpp"

namespace game {

void UIController::Update() {
    const float dt = engine::Time::deltaTime();
    input = pressing ? engine::Mathf::MoveTowards(input, 1.0f, sensitivity * dt)
                     : engine::Mathf::MoveTowards(input, 0.0f, gravity * dt);
    input = engine::Mathf::Clamp01(input);
}

void UIController::OnDisable() {
    input = 0.0f;
    pressing = false;
}

}  // namespace game
