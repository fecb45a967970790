#include "game/base/profile_mark.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

// Coins, distance, a car beyond the first, a level, a mode or a paint: anything a player
// earned or chose. Settings (volumes, graphics, steering) are no progress.
bool HoldsProgress() {
    if (PlayerPrefs::GetInt(ProfileKeys::Currency) > 0) return true;
    if (PlayerPrefs::GetFloat(ProfileKeys::TotalDistance) > 0.0f) return true;
    if (PlayerPrefs::GetInt(ProfileKeys::CurrentLevel) > 0) return true;
    if (PlayerPrefs::GetInt(ProfileKeys::LevelReached) > 0) return true;
    for (int car = 0; car < ProfileKeys::kCars; ++car) {
        if (car > 0 && PlayerPrefs::GetInt(ProfileKeys::CarEqquipedKey(car)) == 1) return true;
        if (PlayerPrefs::HasKey(ProfileKeys::ColorIndexKey(car))) return true;
    }
    for (int mode = 1; mode < GameMode::kCount; ++mode) {
        if (PlayerPrefs::GetInt(ProfileKeys::ModeKey(mode)) == 1) return true;
    }
    return false;
}

}  // namespace

bool KeepsProfile() {
    if (PlayerPrefs::GetInt(ProfileKeys::FirstTime) == 1) return true;
    if (PlayerPrefs::HasKey(ProfileKeys::FirstTime)) {
        engine::Log::Warn("profile: \"FirstTime\" is damaged; keeping the player's progress");
    } else if (HoldsProgress()) {
        engine::Log::Warn("profile: \"FirstTime\" is missing; keeping the player's progress");
    } else {
        return false;
    }
    PlayerPrefs::SetInt(ProfileKeys::FirstTime, 1);
    return true;
}

}  // namespace game
