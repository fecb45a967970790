/*
 * Carries the sky dome along with the player car frame by frame: speed 20 over 0.02 s moves it
 * 0.4.
 */
#include "game/world/skydome_movement.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

void SkydomeMovement::Update() {
    const float speed = playerController->currentSpeed;
    transform().Translate({0.0, 0.0, static_cast<double>(speed * engine::Time::deltaTime())},
                          engine::Space::Self);
}

}  // namespace game
