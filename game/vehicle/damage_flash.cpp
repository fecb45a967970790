/*
 * Runs two routines on real time: Blink toggles the body and starts itself again, while EndTimer
 * disables the component.
 */
#include "game/vehicle/damage_flash.hpp"

#include "engine/core/engine.hpp"
#include "game/util/accessibility.hpp"

namespace game {

void DamageFlash::OnEnable() {
    StartRoutine(EndTimer());
    // With reduced motion only the timer runs and the body stays as it is.
    if (!Accessibility::ReducedMotion()) StartRoutine(Blink());
}

void DamageFlash::OnDisable() {
    // The timer can run out while the body is hidden, so it is shown here.
    playerBody->SetActive(true);
    StopAllRoutines();
}

engine::Routine DamageFlash::EndTimer() {
    co_await engine::WaitRealSeconds(disableTime);
    SetEnabled(false);
}

engine::Routine DamageFlash::Blink() {
    playerBody->SetActive(false);
    co_await engine::WaitRealSeconds(0.15f);
    playerBody->SetActive(true);
    co_await engine::WaitRealSeconds(0.15f);
    StartRoutine(Blink());
}

}  // namespace game
