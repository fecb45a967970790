#include "game/util/accessibility.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game::Accessibility {

bool ReducedMotion() {
    return engine::PlayerPrefs::GetInt(ProfileKeys::ReducedMotion) == 1;
}

void SetReducedMotion(bool on) {
    engine::PlayerPrefs::SetInt(ProfileKeys::ReducedMotion, on ? 1 : 0);
}

}  // namespace game::Accessibility
