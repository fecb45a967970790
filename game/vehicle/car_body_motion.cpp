/*
 * Three independent components: the wheel turns in the fixed step, the shadow corrects its height
 * each frame, and the flash runs two routines side by side, one blinking and one timing the end.
 */
#include "game/vehicle/car_body_motion.hpp"

#include "engine/core/engine.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

void PlayerWheelsRotation::FixedUpdate() {
    if (!playerRef) return;
    const float radians =
        engine::Time::fixedDeltaTime() * playerRef->currentSpeed * 5.0f / wheelRadius;
    // Rotate takes degrees: a speed of 10 over a 0.02 s step gives about 3.03 radians, or 174
    // degrees.
    transform().Rotate({radians * 57.29578f, 0.0f, 0.0f}, engine::Space::Self);
}

void PlayerShadow::ActivateShadow(bool active) {
    gameObject().SetActive(active);
}

void PlayerShadow::Start() {
    baseOffset = transform().localPosition();
}

void PlayerShadow::Update() {
    const engine::Transform& car = playerRef->transform();
    // Taking the car's height off cancels its bounce: at a height of 0.2 the default local y is
    // -0.7.
    transform().SetLocalPosition(
        {baseOffset.x, shadowVerticalOffset + terrainHeight - car.position().y, baseOffset.z});
    transform().SetEulerAngles({0.0f, car.eulerAngles().y, 0.0f});
}

void DamageFlash::OnEnable() {
    StartRoutine(EndTimer());
    StartRoutine(Blink());
}

void DamageFlash::OnDisable() {
    // Blink may be stopped in its hidden half, so the body is shown again here.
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
    // Each cycle starts the next one, so blinking ends only when OnDisable stops the routines.
    StartRoutine(Blink());
}

}  // namespace game
