/*
 * Applies once more, at Start, the choices that InstallGame applied at launch.
 */
#include "game/scenes/apply_launch_choices.hpp"

namespace game {

void ApplyLaunchChoices::Start() {
    choices.Apply();
}

}  // namespace game
