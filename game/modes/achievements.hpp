#pragma once
// Achievements: lifetime goals from assets/data/achievements.toml (the first
// 100 km, every car owned, a chain of five close calls...). Each is earned
// once and stays earned: the profile keeps "Achievement"+id. What they count
// is the profile's own (distance, cars, paint, levels, upgrades, missions, the
// daily streak) or lifetime totals that each run adds to as it settles; a run
// still under way counts too, so a goal can fall during the run.
#include <toml++/toml.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data_ranges.hpp"
#include "game/modes/missions.hpp"

namespace game {

enum class AchievementKind {
    kDistance,     // km in all
    kRunDistance,  // km in the longest run
    kCarsOwned,
    kCarsPainted,
    kLevelsWon,
    kUpgrades,   // steps bought over every car
    kCarsMaxed,  // cars with every step of every upgrade
    kCloseCalls,
    kChain,  // the longest close-call chain
    kCoins,  // coins the runs paid
    kNitro,  // seconds
    kRuns,
    kMissions,  // missions met
    kStreak,    // the daily reward's streak day
};
inline constexpr int kAchievementKinds = 14;
// Ids are 0 .. kAchievementIds - 1, so the profile check knows every key.
inline constexpr int kAchievementIds = 64;
inline constexpr const char* kAchievementDataFile = "achievements.toml";

struct Achievement {
    int id = 0;
    std::string title;
    std::string text;
    AchievementKind kind = AchievementKind::kDistance;
    float goal = 1.0f;
};

// The figures the goals count, one per kind.
struct LifetimeFigures {
    std::array<float, kAchievementKinds> byKind{};
    float operator[](AchievementKind k) const { return byKind[static_cast<size_t>(k)]; }
    float& operator[](AchievementKind k) { return byKind[static_cast<size_t>(k)]; }
};

// One achievement as the list shows it.
struct AchievementLine {
    const Achievement* achievement = nullptr;
    float progress = 0.0f;
    bool earned = false;
    std::string ProgressLabel() const;  // "37.2/100 KM", "3/10", "EARNED"
    float Fraction() const;             // 1 once earned
};

// [[achievement]] entries with a unique id, a title, a text, a known kind and a
// goal (or `all = true`, every car or level); anything else stops the game
// naming the file and line.
std::vector<Achievement> ReadAchievements(const toml::table& table,
                                          const std::string& fileName = kAchievementDataFile);
// Ids 0..63 and goals of at least 1, checked as the file loads.
std::span<const engine::DataRange> AchievementDataRanges();

// The profile's figures, settled runs only.
LifetimeFigures StoredFigures();
// The same with a run that has not settled yet.
LifetimeFigures FiguresWith(const MissionRun& runSoFar);
// At a run's settlement: its close calls, nitro, chain and one more run into
// the lifetime totals (the distance has its own key, added by the run).
void AddSettledRun(const MissionRun& run);
// Coins a run paid, its doubled reward included.
void AddEarnedCoins(int coins);

std::vector<AchievementLine> AchievementLines(const std::vector<Achievement>& achievements,
                                              const LifetimeFigures& figures);
int EarnedCount(const std::vector<Achievement>& achievements);
// Marks every one the figures reach that was not yet earned, and returns them
// in table order: each is returned once in a profile's life.
std::vector<const Achievement*> EarnAchievements(const std::vector<Achievement>& achievements,
                                                 const LifetimeFigures& figures);

}  // namespace game
