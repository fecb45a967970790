/*
 * Shows and hides the quit question by enabling its canvas, whose enabled state is also the only
 * record here of whether it is open. Quitting is a request to the engine and leaves the panel as
 * it is.
 */
#include "game/frontend/quit_confirmation.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

bool QuitConfirmation::open() const {
    return panel->enabled();
}

void QuitConfirmation::Open() {
    AudioManager::Instance->PlaySFX("ForwardButton");
    panel->SetEnabled(true);
}

void QuitConfirmation::_Stay() {
    AudioManager::Instance->PlaySFX("BackButton");
    panel->SetEnabled(false);
}

void QuitConfirmation::_Quit() {
    AudioManager::Instance->PlaySFX("BackButton");
    engine::Engine::Current().RequestQuit();
}

}  // namespace game
