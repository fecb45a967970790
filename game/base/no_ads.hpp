#pragma once
// Whether the player has bought "NO ADS": no interstitials and no banner from
// then on; rewarded videos, which the player asks for, stay.
#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game {

inline bool NoAdsBought() {
    return engine::PlayerPrefs::GetInt(ProfileKeys::NoAds) == 1;
}

}  // namespace game
