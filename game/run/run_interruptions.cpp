#include "game/run/run_interruptions.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/advertisement_showing.hpp"
#include "game/run/game_manager.hpp"

namespace game {

void RunInterruptions::Update() {
    if (AdvertisementShowing()) return;
    // Focus is polled, not signalled, so Running() keeps an unfocused window from pausing when no
    // run is under way.
    if (!engine::Engine::Current().hasFocus() && Running()) gameManager->_Pause();
    if (engine::Input::GetButtonDown("Cancel")) OnBack();
}

void RunInterruptions::OnBack() {
    GameManager& gm = *gameManager;
    if (gm.options->enabled()) {
        gm._CloseOptions();
    } else if (gm.pause->enabled()) {
        gm._Resume();
    } else if (gm.gameover->enabled() && !gm.loading->enabled()) {
        gm._MainMenu();  // the panel's way out, as its MENU button
    } else if (Running()) {
        gm._Pause();
    }
}

// Driving with the heads-up display up: not counting down, paused or over.
bool RunInterruptions::Running() const {
    return gameManager->gameplay->enabled() && !gameManager->gameOver;
}

}  // namespace game
