/*
 * Passes the viewer's taps to the ReplayPlayer and the camera, and shuts off the run's own buttons
 * each frame until the player reports that it is done.
 */
#include "game/run/replay_controls.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/replay_player.hpp"
#include "game/vehicle/camera_controller.hpp"

namespace game {

void ReplayControls::Update() {
    if (engine::Input::GetButtonDown("Cancel")) Leave();
}

// After the run's own updates, which show its buttons as they would in play.
void ReplayControls::LateUpdate() {
    const bool playing = !player->done();
    for (engine::Canvas* panel :
         {run->gameplay, run->pause, run->crashed, run->options, run->resumecounter}) {
        for (engine::Button* b :
             panel->gameObject().GetComponentsInChildren<engine::Button>(true)) {
            if (panel == run->gameplay) {
                // Hidden even after the replay ends, while the other panels' buttons come back to
                // life then.
                b->gameObject().SetActive(false);
            } else {
                b->interactable = !playing;
            }
        }
    }
    // The revive offer is a plain object and not one of the canvases above, so it needs its own
    // pass.
    for (engine::Button* b : run->revive->GetComponentsInChildren<engine::Button>(true))
        b->interactable = !playing;
}

void ReplayControls::TogglePause() {
    player->SetPaused(!player->paused());
    // Names what the next tap does, whereas the speed label shows the current state.
    pauseLabel->text = player->paused() ? "PLAY" : "PAUSE";
}

void ReplayControls::ToggleSpeed() {
    player->SetSpeed(player->speed() == 1 ? 4 : 1);
    speedLabel->text = player->speed() == 1 ? "1X" : "4X";
}

void ReplayControls::NextView() {
    run->cameraController->ChangeCamera();
}

void ReplayControls::Leave() {
    // A paused player hands out frames of zero length. Speed and profile are restored by the
    // player's SceneUnloading.
    player->SetPaused(false);
    engine::SceneManager::LoadScene(SceneIndex::kMainMenu);
}

}  // namespace game
