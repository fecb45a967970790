/*
 * Compares a finished run's figures with the stored records and saves those it beats. SaveRecords
 * picks the keys from the set-up, and Beat does the comparing and storing for each.
 */
#include "game/run/run_records.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "game/base/records.hpp"
#include "game/modes/challenge_levels.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

// Stores `figure` under `key` when it beats what is there (absent: nothing).
bool Beat(const std::string& key, float figure, bool lowerIsBetter = false) {
    if (figure <= 0.0f) return false;
    const float stored = PlayerPrefs::GetFloat(key);
    // A stored value of zero means no record yet, which matters when lower is better: a first time
    // of 62.5 is stored, then 60 beats it, while an equal 62.5 would not.
    const bool beaten = stored <= 0.0f || (lowerIsBetter ? figure < stored : figure > stored);
    if (beaten) PlayerPrefs::SetFloat(key, figure);
    return beaten;
}

}  // namespace

bool TimedLevel(int level) {
    return Has(ChallengeLevelFor(level).widgets, LevelWidgets::FinishLine);
}

NewRecords SaveRecords(const RunSetup& setup, const RunFigures& run) {
    NewRecords beaten;
    if (setup.challenge()) {
        const std::string key = LevelBestKey(setup.level);
        if (!TimedLevel(setup.level)) {
            beaten.level = Beat(key, run.score);
        } else if (run.levelCompleted) {
            // A timed level left before its finish has no valid time, so nothing is stored.
            beaten.level = Beat(key, run.levelSeconds, true);
        }
        return beaten;
    }
    beaten.distance = Beat(BestDistanceKey(setup.mode, setup.trafficDirection), run.distance_km);
    beaten.score = Beat(BestScoreKey(setup.mode, setup.trafficDirection), run.score);
    return beaten;
}

}  // namespace game
