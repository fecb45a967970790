/*
 * Moves the stored challenge progress on after a level and writes it as a label; NextLevelProgress
 * holds the rule without touching the profile, and UnlockNextLevel applies it to the two keys.
 */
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

// Level 4 played with 4 as the furthest gives 5 and 5; level 2 played with 6 as the furthest gives
// 6 and 6. Nothing here stops at the last level.
LevelProgress NextLevelProgress(LevelProgress progress) {
    const int reached =
        progress.reached < progress.current + 1 ? progress.reached + 1 : progress.reached;
    return {reached, reached};
}

void UnlockNextLevel() {
    namespace PlayerPrefs = engine::PlayerPrefs;
    const LevelProgress next = NextLevelProgress({PlayerPrefs::GetInt(ProfileKeys::LevelReached),
                                                  PlayerPrefs::GetInt(ProfileKeys::CurrentLevel)});
    PlayerPrefs::SetInt(ProfileKeys::LevelReached, next.reached);
    PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, next.current);
}

}  // namespace game
