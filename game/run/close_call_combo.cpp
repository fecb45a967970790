/*
 * Copies the car's close call chain to the HUD once a frame, and hides the counter below x2 or
 * once the run is over.
 */
#include "game/run/close_call_combo.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/base/run_status.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

void CloseCallCombo::LateUpdate() {
    if (!car) return;
    const CloseCallChain& chain = car->closeCallChain;
    const int times = chain.multiplier();
    const bool chained = times >= 2 && !(car->run && car->run->gameOver);
    // Switches the counter only on a change, not every frame.
    if (counter->activeSelf() != chained) counter->SetActive(chained);
    if (!chained) return;
    multiplierText->text = "x" + std::to_string(times);
    windowFill->fillAmount = chain.windowLeft();
}

}  // namespace game
