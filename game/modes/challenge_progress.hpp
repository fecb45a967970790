#pragma once
// The player's challenge progress as the panels show it.
#include <string>

namespace game {

// "LevelReached" followed by "/15". Replays after the last level keep raising
// the stored count, so the shown count stops at the number of levels.
std::string ChallengeProgressLabel(int levelReached);

// The same, for the profile's value.
std::string ChallengeProgressLabel();

}  // namespace game
