#pragma once
// The player's records in the profile, as the menus show them and the run
// beats them: the best distance and score per mode and traffic direction, and
// per challenge level its best time (a race level) or score (any other). An
// absent record reads 0: nothing set yet.
#include <string>

namespace game {

struct ModeRecord {
    float distance_km = 0.0f;
    float score = 0.0f;
};

// "BestDistance" / "BestScore" + mode * 2 + direction.
std::string BestDistanceKey(int mode, int direction);
std::string BestScoreKey(int mode, int direction);
std::string LevelBestKey(int level);

ModeRecord StoredModeRecord(int mode, int direction);
float StoredLevelBest(int level);

// How the menus say a level's record: "BEST 41.3 S" for a race level,
// "BEST 1234" for a score; empty when there is none.
std::string LevelBestLabel(float best, bool timed);
// "BEST 12.34 KM": a mode's best distance; empty when there is none.
std::string ModeBestLabel(const ModeRecord& record);

}  // namespace game
