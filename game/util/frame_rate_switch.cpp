/*
 * The saved profile value is the only state: SetShown writes it and Update applies it each frame,
 * so no caller has to touch the label.
 */
#include "game/util/frame_rate_switch.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/util/fps.hpp"

namespace game {

void FrameRateSwitch::Update() {
    GetComponent<Fps>()->SetEnabled(Shown());
}

bool FrameRateSwitch::Shown() {
    return engine::PlayerPrefs::GetInt(ProfileKeys::ShowFps) == 1;
}

void FrameRateSwitch::SetShown(bool shown) {
    engine::PlayerPrefs::SetInt(ProfileKeys::ShowFps, shown ? 1 : 0);
}

}  // namespace game
