/*
 * Builds the profile keys of the best distances, scores and level results, reads the floats stored
 * under them and words them for the menus. The readers use the same key functions other code can
 * call, so both sides agree on where a record lies.
 */
#include "game/base/records.hpp"

#include "engine/prefs/player_prefs.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"

namespace game {
namespace {

// Gives each mode two neighbouring slots, so mode 3 in direction 1 lands on 3 * 2 + 1 = 7; a
// direction other than 0 or 1 would run into another mode's slot.
int RecordIndex(int mode, int direction) {
    return mode * 2 + direction;
}

}  // namespace

std::string BestDistanceKey(int mode, int direction) {
    return ProfileKeys::IndexedKey(ProfileKeys::BestDistance, RecordIndex(mode, direction));
}

std::string BestScoreKey(int mode, int direction) {
    return ProfileKeys::IndexedKey(ProfileKeys::BestScore, RecordIndex(mode, direction));
}

std::string LevelBestKey(int level) {
    return ProfileKeys::IndexedKey(ProfileKeys::LevelBest, level);
}

ModeRecord StoredModeRecord(int mode, int direction) {
    return {engine::PlayerPrefs::GetFloat(BestDistanceKey(mode, direction)),
            engine::PlayerPrefs::GetFloat(BestScoreKey(mode, direction))};
}

float StoredLevelBest(int level) {
    return engine::PlayerPrefs::GetFloat(LevelBestKey(level));
}

std::string LevelBestLabel(float best, bool timed) {
    if (best <= 0.0f) return "";
    return "BEST " + (timed ? FormatFixed(best, 1) + " S" : FormatFixed(best, 0));
}

std::string ModeBestLabel(const ModeRecord& record) {
    if (record.distance_km <= 0.0f) return "";
    return "BEST " + FormatKilometres(record.distance_km);
}

}  // namespace game
