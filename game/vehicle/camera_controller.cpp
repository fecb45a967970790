/*
 * Places the camera in each LateUpdate. Speed cues set the target field of view, the lens eases
 * towards the target, and then the method for the current mode moves the camera and usually sets
 * its own target for the next tick. ChangeCamera only advances cameraSwitchCount; LateUpdate turns
 * that count into cameraMode after the view has run, so a new view first places the camera one
 * tick later. The view also raises the flags that decide whether the cockpit shows and what
 * LooksDownTheRoad answers.
 */
#include "game/vehicle/camera_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "game/util/accessibility.hpp"
#include "game/util/fit_field_of_view.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"

namespace game {
namespace {

// Indexed by cameraSwitchCount, whose order differs from the enum's values.
constexpr CameraController::CameraMode kSwitchCountViews[] = {CameraController::CameraMode::TPS,
                                                              CameraController::CameraMode::Top,
                                                              CameraController::CameraMode::FPS};

// An overshoot lands on 0, not on the remainder: 2 stepped by 2 gives 0, not 1.
int NextCount(int count, int step) {
    return count + step > 2 ? 0 : count + step;
}

}  // namespace

void CameraController::ChangeCamera() {
    cameraSwitchCount = NextCount(cameraSwitchCount, 1);
}

// playerCar must be set by now, as its components are fetched here once.
void CameraController::Start() {
    cam = GetComponent<engine::Camera>();
    playerController = playerCar->gameObject().GetComponent<PlayerController>();
    playerInput = playerCar->gameObject().GetComponent<PlayerInput>();
    // Comes after the fetch above, so the car learns at once whether it is seen from above.
    ShowView(cameraMode);
    // The opening shot, beside the anchor and turned away from it.
    const engine::Transform& anchor = openingShotAnchor ? *openingShotAnchor : *playerCar;
    transform().SetPosition(anchor.position() + engine::DVec3(2.0, 1.0, 5.0));
    transform().SetEulerAngles({0.0f, -40.0f, 0.0f});
}

void CameraController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    // Must run before the easing below: TPS and FPS put their own angle back when they place the
    // camera, so a cue has to be set again each tick.
    FollowSpeedCues();
    if (playerController) hoodCam = playerController->hoodPivot;
    atTheEye_ = false;
    downTheRoad_ = false;
    const bool drifting = !playerCar || !playerController ||
                          engine::Time::timeSinceLevelLoad() < kOpeningDriftSeconds;
    if (drifting) {
        transform().Translate({0.0, 0.0, 3.0 * dt}, engine::Space::World);
    } else {
        cam->fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, FittedFieldOfView(), 3.0f * dt);
        if (!gameover) {
            switch (cameraMode) {
                case CameraMode::FPS:
                    // A missing anchor leaves the camera where it is for this tick; the ShowView
                    // call below then switches the mode.
                    hoodCam ? FPS(dt) : SkipMissingView();
                    break;
                case CameraMode::TPS:
                    tpsCam ? TPS(dt) : SkipMissingView();
                    break;
                case CameraMode::Top:
                    TOP(dt);
                    break;
            }
        } else if (engine::Time::timeScale() >= 1.0f) {
            // currentT is the z distance covered last tick, so the camera coasts on at that pace,
            // and never backwards.
            transform().Translate({0.0, 0.0, std::max(currentT, 0.0f)}, engine::Space::World);
        }
        ShowView(kSwitchCountViews[cameraSwitchCount]);
    }
    // Has to follow the views, which set atTheEye_; a drift, a side shot or the end of the run
    // leaves it false and the cockpit hidden.
    ShowCockpit(atTheEye_);
    // Measured after all movement of this tick, ready for the glide in the next one.
    const float z = static_cast<float>(transform().position().z);
    currentT = z - oldT;
    oldT = z;
}

// The minimum across scales with the target, so speed cues still show in a narrow picture: with
// fpsFOV 65 and a minimum of 52, a nitro target of 75 asks for 60 degrees across.
float CameraController::FittedFieldOfView() const {
    if (cameraMode != CameraMode::FPS || fpsMinAcross <= 0.0f) return targetFieldOfView;
    return VerticalFieldOfViewFor(targetFieldOfView, fpsMinAcross * targetFieldOfView / fpsFOV,
                                  cam->aspect);
}

void CameraController::ShowCockpit(bool shown) {
    if (cockpit && cockpit->activeSelf() != shown) cockpit->SetActive(shown);
    // Rewritten each tick: the hidden layers' bits are cleared at the driver's eye and set again
    // in every other view.
    cam->cullingMask =
        shown ? cam->cullingMask & ~hiddenFromTheCockpit : cam->cullingMask | hiddenFromTheCockpit;
}

// Nitro widens the view and the brake narrows it, except from above.
void CameraController::FollowSpeedCues() {
    if (!playerController || cameraMode == CameraMode::Top || Accessibility::ReducedMotion())
        return;
    // Nitro wins when both are active. With neither, the angle left by the last view stands.
    if (playerController->usingNos()) {
        targetFieldOfView = 75.0f;
    } else if (playerController->braking()) {
        targetFieldOfView = 50.0f;
    }
}

void CameraController::ShowView(CameraMode mode) {
    cameraMode = mode;
    if (playerController) playerController->seenFromAbove = mode == CameraMode::Top;
}

// A step of 2 takes a missing TPS (0) to FPS (2) and a missing FPS (2) back to TPS (0). Top needs
// no anchor and is not skipped.
void CameraController::SkipMissingView() {
    cameraSwitchCount = NextCount(cameraSwitchCount, 2);
}

void CameraController::EaseRotationTowards(const engine::Vec3& euler, float dt) {
    // A tick of 0.02 s covers 4% of the remaining turn; the clamp keeps a long tick from
    // overshooting.
    const float t = engine::Mathf::Clamp01(2.0f * dt);
    const engine::Quat target = engine::EulerToQuat(euler);
    engine::Quat current = transform().rotation();
    // A quaternion and its negative are the same rotation, so flipping the sign changes only the
    // path of the blend.
    if (glm::dot(current, target) < 0.0f) current = -current;  // the short way round
    transform().SetRotation(glm::normalize(glm::lerp(current, target, t)));
}

// Cuts straight to the shot without easing. Callers return right after it, so both view flags stay
// false.
void CameraController::SideShot(const engine::DVec3& offset) {
    transform().SetPosition(playerCar->position() + offset);
    transform().LookAt(playerCar->position());
}

void CameraController::TOP(float dt) {
    EaseRotationTowards({rotation, 0.0f, 0.0f}, dt);
    const engine::Vec3 f = transform().forward();
    // x leaves out the car's own, which keeps the camera on the centre line while the car changes
    // lanes. Once eased to the default 30 degrees, it sits 8 * cos 30, about 6.9 units, back from
    // the car.
    transform().SetPosition({-f.x * distance, height, playerCar->position().z - f.z * distance});
    targetFieldOfView = VerticalFieldOfViewFor(topFOV, topMinAcross, cam->aspect);
}

void CameraController::TPS(float dt) {
    if (playerController->playerCarHit) return SideShot({6.0, 7.0, -2.0});
    if (playerCarSwitching) return SideShot({-6.0, 2.0, -2.5});
    EaseRotationTowards({0.0f, 0.0f, 0.0f}, dt);
    engine::Vec3 euler = transform().localEulerAngles();
    // Written after the easing and replacing its z, so the roll follows the steering at once; a
    // steerSpeed of 9 at full input gives -3 degrees.
    euler.z = playerController->steerSpeed * playerInput->horizontalInput / -3.0f;
    transform().SetLocalEulerAngles(euler);
    const engine::DVec3 anchor = tpsCam->position();
    engine::DVec3 target(playerCar->position().x, anchor.y, anchor.z);
    if (!Accessibility::ReducedMotion()) {
        // At a currentSpeed of 40 the default shake stays within 0.01 units.
        target += engine::DVec3(engine::Random::Looks().InsideUnitSphere() *
                                (playerController->currentSpeed * maxShakeAmount));
    }
    transform().SetPosition(target);
    targetFieldOfView = tpsFOV;
    downTheRoad_ = true;
}

void CameraController::FPS(float dt) {
    if (playerController->playerCarHit) return SideShot({6.0, 7.0, -2.0});
    EaseRotationTowards({0.0f, 0.0f, 0.0f}, dt);
    transform().SetPosition(hoodCam->position());
    targetFieldOfView = fpsFOV;
    atTheEye_ = downTheRoad_ = true;
}

}  // namespace game
