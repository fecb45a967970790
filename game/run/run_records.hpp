#pragma once
// Beating the records at the end of a run: the mode's best distance and score
// (endless and no damage, per traffic direction) and a challenge level's best
// time (race levels, completed runs only) or score (the other levels).
#include "game/base/run_setup.hpp"

namespace game {

struct RunFigures {
    float distance_km = 0.0f;
    float score = 0.0f;
    bool levelCompleted = false;
    float levelSeconds = 0.0f;  // from the start to the finish of a race level
};

struct NewRecords {
    bool distance = false;
    bool score = false;
    bool level = false;
    bool any() const { return distance || score || level; }
};

// A race level is the one with a finish line: its record is a time, lower is better.
bool TimedLevel(int level);

// Stores each record the run beats and says which. A record beaten needs a
// figure above nothing: an empty run sets none.
NewRecords SaveRecords(const RunSetup& setup, const RunFigures& run);

}  // namespace game
