#pragma once
// The player's challenge progress: how the panels show it, and how a
// completed or skipped level moves it on.
#include <string>

namespace game {

// "LevelReached" followed by "/15". Replays after the last level keep raising
// the stored count, so the shown count stops at the number of levels.
std::string ChallengeProgressLabel(int levelReached);

// The same, for the profile's value.
std::string ChallengeProgressLabel();

struct LevelProgress {
    int reached;  // "LevelReached": the furthest level open
    int current;  // "CurrentLevel": the level played
};

// After a level is completed or skipped: the next level unlocks only when it
// was played from the furthest reached; from an earlier one the player jumps
// to the furthest without unlocking more. Either way the furthest is played next.
LevelProgress NextLevelProgress(LevelProgress progress);

// The same on the profile's keys.
void UnlockNextLevel();

}  // namespace game
