/*
 * Runs the builders of the run's panels in turn; they wire their parts into gm, and the revive and
 * game-over builders also fill the returned button pointers.
 */
#include "game/scenes/run_interface.hpp"

#include "game/scenes/run_interface_parts.hpp"

namespace game {

RunInterface BuildRunInterface(GameManager& gm, PlayerInput& input) {
    RunInterface out;
    run_ui::BuildHud(gm, input);
    run_ui::BuildCountdown(gm);
    run_ui::BuildRevive(gm, out);
    run_ui::BuildCrashed(gm);
    run_ui::BuildPause(gm);
    run_ui::BuildGameOver(gm, out);
    run_ui::BuildOptions(gm);
    run_ui::BuildLoading(gm);
    return out;
}

}  // namespace game
