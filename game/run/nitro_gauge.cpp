/*
 * Scales the car's nitro to the bar's fill each frame, 45 giving 0.45; without a car the fill
 * stays as it was.
 */
#include "game/run/nitro_gauge.hpp"

#include "engine/ui/image.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

void NitroGauge::Update() {
    if (const PlayerController* car = gameManager->playerController) {
        fill->fillAmount = car->nos / 100.0f;
    }
}

}  // namespace game
