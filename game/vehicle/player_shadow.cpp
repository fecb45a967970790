/*
 * Start records the local offset whose x and z Update reuses each frame.
 */
#include "game/vehicle/player_shadow.hpp"

#include "engine/core/engine.hpp"

namespace game {

void PlayerShadow::ActivateShadow(bool active) {
    gameObject().SetActive(active);
}

void PlayerShadow::Start() {
    baseOffset = transform().localPosition();
}

void PlayerShadow::Update() {
    const engine::Transform& car = playerRef->transform();
    // Falls as the car rises: with terrain at 0, a car at height 0.5 gives -1.
    transform().SetLocalPosition(
        {baseOffset.x, shadowVerticalOffset + terrainHeight - car.position().y, baseOffset.z});
    transform().SetEulerAngles({0.0f, car.eulerAngles().y, 0.0f});
}

}  // namespace game
