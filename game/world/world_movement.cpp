#include "game/world/world_movement.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {
namespace {

constexpr float kRoadMovementSpeedFactor = 1.5f;

// Moves `t` along its own z axis by `speed` for this frame's scaled time.
void TranslateAlongLocalZ(engine::Transform& t, float speed) {
    t.Translate({0.0, 0.0, static_cast<double>(speed * engine::Time::deltaTime())},
                engine::Space::Self);
}

}  // namespace

void RoadMovement::Update() {
    TranslateAlongLocalZ(transform(), -playerController->currentSpeed * kRoadMovementSpeedFactor);
}

void SkydomeMovement::Update() {
    TranslateAlongLocalZ(transform(), playerController->currentSpeed);
}

}  // namespace game
