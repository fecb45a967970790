#include "game/modes/challenge_progress.hpp"

#include <algorithm>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/modes/level_data.hpp"

namespace game {

std::string ChallengeProgressLabel(int levelReached) {
    const int shown = std::clamp(levelReached, 0, kChallengeLevelCount);
    return FormatCount(shown, kChallengeLevelCount);
}

std::string ChallengeProgressLabel() {
    return ChallengeProgressLabel(engine::PlayerPrefs::GetInt(ProfileKeys::LevelReached));
}

}  // namespace game
