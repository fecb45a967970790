#pragma once
// Missions: goals within one run from assets/data/missions.toml, three held at
// a time. A run that meets one pays its coins and hands its slot the next in
// the table (after the last, the first again). The profile keeps which three
// are held, each one's best so far, and how many have been handed out.
#include <toml++/toml.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data_ranges.hpp"

namespace game {

enum class MissionKind { kCloseCalls, kDistance, kCoins, kNitro, kCleanDistance, kChain };

struct Mission {
    std::string text;
    MissionKind kind = MissionKind::kCloseCalls;
    float goal = 1.0f;
    int traffic = -1;  // a traffic direction the run must have, or -1 for any
    int coins = 0;
};

// What one run did, as the missions measure it.
struct MissionRun {
    int trafficDirection = 0;
    float distance_km = 0.0f;
    int closeCalls = 0;
    int coins = 0;                  // picked up
    float nitro_s = 0.0f;           // seconds burning
    float cleanDistance_km = 0.0f;  // before the first hit
    int longestChain = 0;
};

// One held mission as the lists show it.
struct MissionLine {
    const Mission* mission = nullptr;
    float progress = 0.0f;  // the best run so far, in the goal's unit
    bool done = false;      // met by the run just settled (then replaced in the profile)
    std::string ProgressLabel() const;  // "7/10", "1.2/5 KM"
    float Fraction() const;
};

inline constexpr int kMissionSlots = 3;
inline constexpr const char* kMissionDataFile = "missions.toml";

// At least three [[mission]] entries, each with a text, a known kind, a goal,
// coins and, for a distance, an optional traffic; anything else stops the game
// naming the file and line.
std::vector<Mission> ReadMissions(const toml::table& table,
                                  const std::string& fileName = kMissionDataFile);
// A goal from 0.1 to a million, coins from 1 to 100,000: checked as the file loads.
std::span<const engine::DataRange> MissionDataRanges();

// The run's figure in the mission's unit; a run in the wrong traffic counts nothing.
float MissionFigure(const Mission& mission, const MissionRun& run);

// The three held missions, handing out the first three on a fresh profile.
std::array<MissionLine, kMissionSlots> HeldMissions(const std::vector<Mission>& missions);
// Settles a run: keeps each held mission's best, pays and replaces the ones it
// met; returns the lines as they stood for this run, the met ones marked done.
std::array<MissionLine, kMissionSlots> SettleMissions(const std::vector<Mission>& missions,
                                                      const MissionRun& run);

}  // namespace game
