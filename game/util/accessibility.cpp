#include "game/util/accessibility.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game::Accessibility {

// A look asked about where there is no profile (a fixture of a part alone) is the usual one.
bool ReducedMotion() {
    const engine::Prefs* prefs = engine::Engine::Current().FindService<engine::Prefs>();
    return prefs && prefs->GetInt(ProfileKeys::ReducedMotion) == 1;
}

void SetReducedMotion(bool on) {
    engine::PlayerPrefs::SetInt(ProfileKeys::ReducedMotion, on ? 1 : 0);
}

}  // namespace game::Accessibility
