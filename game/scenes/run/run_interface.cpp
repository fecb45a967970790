/*
 * Runs the panel builders one after another in the current scene and returns the buttons whose
 * clicks the scene still has to bind, which the revive and game-over builders receive `out` for.
 */
#include "game/scenes/run/run_interface.hpp"

#include "game/scenes/run/run_parts.hpp"

namespace game {

RunInterface BuildRunInterface(GameManager& gm, PlayerInput& input) {
    RunInterface out;
    run_ui::BuildHudPanel(gm, input);
    run_ui::BuildCountdownPanel(gm);
    run_ui::BuildRevivePanel(gm, out);
    run_ui::BuildCrashedPanel(gm);
    run_ui::BuildPausePanel(gm);
    run_ui::BuildGameOverPanel(gm, out);
    run_ui::BuildOptionsPanel(gm);
    run_ui::BuildLoadingPanel(gm);
    return out;
}

}  // namespace game
