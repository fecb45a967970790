#pragma once
// Each challenge level's description as the designer wrote it in
// assets/data/levels.toml: level selection types it before the run, and the
// run's objective panel shows it.
#include <toml++/toml.h>

#include <string>
#include <vector>

#include "content/places/place.hpp"

namespace game {

// Challenge levels are numbered 0 to 14; the player sees the number plus one.
inline constexpr int kChallengeLevelCount = 15;

struct LevelData {
    std::string description;  // may be empty: the level card then waits and starts
    content::Place place = content::Place::Countryside;  // where the level's road runs
};

inline constexpr const char* kLevelDataFile = "levels.toml";

// The file's [[level]] entries in level order. A file without exactly one entry
// per challenge level, an entry whose description is missing or not text, or
// a place that is not one of the road's places, stops the game naming the
// file, line and reason.
std::vector<LevelData> ReadLevelData(const toml::table& levels,
                                     const std::string& fileName = kLevelDataFile);

// Reads assets/data/levels.toml; a missing or malformed file stops the game too.
std::vector<LevelData> LoadLevelData();

}  // namespace game
