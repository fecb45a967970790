/*
 * Stores just the choices given at launch: an absent one leaves the saved value alone, and the
 * frame rate display is never switched off.
 */
#include "game/scenes/launch_choices.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game {

void LaunchChoices::Apply() const {
    if (car) engine::PlayerPrefs::SetInt(ProfileKeys::SelectedCarIndex, *car);
    if (quality) engine::PlayerPrefs::SetInt(ProfileKeys::GraphicsState, *quality);
    if (showFrameRate) engine::PlayerPrefs::SetInt(ProfileKeys::ShowFps, 1);
}

}  // namespace game
