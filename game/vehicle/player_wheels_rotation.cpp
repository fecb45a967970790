/*
 * Turns the distance of each physics step into an angle, arc over radius, at five times the car's
 * speed, then into degrees.
 */
#include "game/vehicle/player_wheels_rotation.hpp"

#include "engine/core/engine.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

void PlayerWheelsRotation::FixedUpdate() {
    if (!playerRef) return;
    const float radians =
        engine::Time::fixedDeltaTime() * playerRef->currentSpeed * 5.0f / wheelRadius;
    transform().Rotate({radians * 57.29578f, 0.0f, 0.0f}, engine::Space::Self);
}

}  // namespace game
