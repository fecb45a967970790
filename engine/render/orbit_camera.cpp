/*
 * Keeps yaw, pitch and distance as the whole state of the view and derives the transform from them
 * in Place(). LateUpdate() changes the three from input, clamps them, then places the camera.
 */
#include "engine/render/orbit_camera.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"

namespace engine {

void OrbitCamera::Start() {
    Place();
}

void OrbitCamera::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    bool steered = false;
    for (const Pointer& p : Input::pointers()) {
        // A pointer the interface claimed belongs to a widget, not to the view.
        if (!p.held || p.consumed) continue;
        yaw += p.deltaPosition.x * degreesPerPixel;
        pitch -= p.deltaPosition.y * degreesPerPixel;
        steered = true;
        // One pointer steers per frame, so a second finger does not add its own turn.
        break;
    }
    const float turn = Input::GetAxis("Horizontal");
    if (turn != 0.0f) {
        yaw -= turn * keyDegreesPerSecond * dt;
        steered = true;
    }
    if (!steered) yaw += idleDegreesPerSecond * dt;
    pitch = Mathf::Clamp(pitch, -10.0f, 85.0f);
    if (InputSystem* input = InputSystem::Current()) {
        // Each scroll unit scales the distance by 0.9: two units take 14 to 11.34, and negative
        // ones move away.
        distance *= std::pow(0.9f, input->mouseScrollDelta());
    }
    distance = Mathf::Clamp(distance, minDistance, maxDistance);
    Place();
}

void OrbitCamera::Place() {
    const Quat rotation = EulerToQuat(Vec3(pitch, yaw, 0.0f));
    // Stepping back from the target along the view direction keeps it in the centre.
    transform().SetPositionAndRotation(target - DVec3(rotation * kForward) * double(distance),
                                       rotation);
}

}  // namespace engine
