/*
 * Moves its object against the player car's speed each frame: at speed 20 and a 0.02 s frame it
 * goes back 0.6 along its own z.
 */
#include "game/world/road_movement.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {
namespace {

constexpr float kRoadMovementSpeedFactor = 1.5f;

}  // namespace

void RoadMovement::Update() {
    const float speed = -playerController->currentSpeed * kRoadMovementSpeedFactor;
    transform().Translate({0.0, 0.0, static_cast<double>(speed * engine::Time::deltaTime())},
                          engine::Space::Self);
}

}  // namespace game
