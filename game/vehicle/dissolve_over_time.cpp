/*
 * Enabling the object hides the real body, raises the camera's switching flag and starts the fade.
 * Fade undoes both when its time is up, so the flag stays set for as long as the fade runs.
 */
#include "game/vehicle/dissolve_over_time.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "game/vehicle/camera_controller.hpp"

namespace game {
namespace {

CameraController& MainCameraController() {
    return *engine::Camera::main()->GetComponent<CameraController>();
}

}  // namespace

void DissolveOverTime::OnEnable() {
    reference = &engine::Camera::main()->transform();
    go->SetActive(false);
    // Drops a fade left over from an earlier enable, so two never write the material at once.
    StopAllRoutines();
    MainCameraController().playerCarSwitching = true;
    StartRoutine(Fade(speed));
}

engine::Routine DissolveOverTime::Fade(float duration) {
    float t = 0.0f;
    for (;;) {
        // Tested before the division below, so a duration of zero swaps the bodies at once.
        if (t >= duration) {
            go->SetActive(true);
            gameObject().SetActive(false);
            MainCameraController().playerCarSwitching = false;
            co_return;
        }
        t += engine::Time::deltaTime();
        // Runs from 1 down to 0: with a duration of 0.5, a quarter second in gives 0.5.
        lerpAmount = engine::Mathf::Lerp(1.0f, 0.0f, t / duration);
        _material->SetFloat("_Dissolve", lerpAmount);
        co_await engine::NextFrame();
    }
}

}  // namespace game
