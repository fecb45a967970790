/*
 * Turns the achievement file into goals, gathers the profile's figures for them and marks the
 * goals those figures reach. StoredFigures or FiguresWith gives one float per kind, and
 * AchievementLines and EarnAchievements set it beside the goals of that kind. AddSettledRun and
 * AddEarnedCoins write lifetime keys that StoredFigures reads back. Lines and newly earned results
 * point into the caller's vector, which must outlive them and not be resized meanwhile.
 */
#include "game/modes/achievements.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/data_file.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/car_profile.hpp"
#include "game/base/coin_sums.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/records.hpp"
#include "game/base/upgrade_steps.hpp"
#include "game/modes/level_data.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;
using K = AchievementKind;

struct KindName {
    const char* name;
    AchievementKind kind;
    int all;  // what "all" means for the kind, or 0 where it has no whole
};
// The names are what the data file has to write, matched exactly, case included.
constexpr KindName kKinds[] = {
    {"distance", K::kDistance, 0},
    {"runDistance", K::kRunDistance, 0},
    {"carsOwned", K::kCarsOwned, ProfileKeys::kCars},
    {"carsPainted", K::kCarsPainted, ProfileKeys::kCars},
    {"levelsWon", K::kLevelsWon, kChallengeLevelCount},
    {"upgrades", K::kUpgrades, 0},
    {"carsMaxed", K::kCarsMaxed, ProfileKeys::kCars},
    {"closeCalls", K::kCloseCalls, 0},
    {"chain", K::kChain, 0},
    {"coins", K::kCoins, 0},
    {"nitro", K::kNitro, 0},
    {"runs", K::kRuns, 0},
    {"missions", K::kMissions, 0},
    {"streak", K::kStreak, 0},
};
// A new kind needs its enum value, a higher kAchievementKinds and a row here. That count also
// sizes LifetimeFigures, whose operator[] checks no bounds. Only the lengths are compared, not
// whether each kind appears once.
static_assert(std::size(kKinds) == kAchievementKinds);

// The reader checks the rest: ids used once, goals no higher than the cars or levels.
const engine::DataRange kAchievementRanges[] = {
    {"achievement[].id", 0, kAchievementIds - 1},
    {"achievement[].goal", 1, 1e9},
};

// The id alone ties an entry to its mark, so entries may be moved within the file, but a changed
// or reused id takes on whatever its new key holds.
std::string EarnedKey(int id) {
    return ProfileKeys::IndexedKey(ProfileKeys::Achievement, id);
}
bool Earned(const Achievement& a) {
    return PlayerPrefs::GetInt(EarnedKey(a.id)) == 1;
}

// The longest of four stored records, two modes by two directions; the records of other modes have
// no part in it.
float BestRunDistance() {
    float best = 0.0f;
    for (const int mode : {GameMode::kEndless, GameMode::kNoDamage}) {
        for (const int direction : {TrafficDirection::kOneWay, TrafficDirection::kTwoWay})
            best = std::max(best, StoredModeRecord(mode, direction).distance_km);
    }
    return best;
}

// Adds onto f, so its three kinds must still be zero on entry. A car counts as painted once its
// colour key exists, whatever value the key holds, and ownership is not asked here.
void CountCars(LifetimeFigures& f) {
    for (int car = 0; car < ProfileKeys::kCars; ++car) {
        if (PlayerPrefs::HasKey(ProfileKeys::ColorIndexKey(car))) f[K::kCarsPainted] += 1.0f;
        const UpgradeSteps steps = StoredUpgrades(car);
        int bought = 0;
        for (const int s : steps.bought) bought += s;
        f[K::kUpgrades] += static_cast<float>(bought);
        if (bought == kUpgradeKinds * kUpgradeSteps) f[K::kCarsMaxed] += 1.0f;
    }
}

// "1,000", as the cards' texts write their goals.
std::string Whole(float value) {
    return FormatCoins(static_cast<int>(value));
}

// The id's range is the file's range table's; whole and once are the reader's.
int ReadId(const std::string& fileName, const toml::node& node, const std::string& owner,
           std::set<int>& seen) {
    // value_exact refuses a float such as 3.0, and insert's second is false for an id already
    // seen. The return below relies on DataFaultAt not coming back, since without a whole id there
    // is nothing to read.
    const std::optional<int64_t> id = node.value_exact<int64_t>();
    if (!id || !seen.insert(static_cast<int>(*id)).second)
        engine::DataFaultAt(fileName, node, owner + "'s id should be whole and used once");
    return static_cast<int>(*id);
}

// A number, or `all = true` in its place for a kind that has a whole.
float ReadGoal(const std::string& fileName, const toml::table& entry, const std::string& owner,
               const KindName& kind) {
    // This is looked at before the goal and excludes it: for levelsWon, all = true gives 15, while
    // all = false, a goal beside it or a kind such as coins is refused.
    if (const toml::node* all = entry.get("all")) {
        if (all->value<bool>() != true || kind.all == 0 || entry.contains("goal"))
            engine::DataFaultAt(
                fileName, *all,
                owner + "'s all should be true, in place of a goal, for cars or levels");
        return static_cast<float>(kind.all);
    }
    const toml::node* goal = entry.get("goal");
    if (!goal) engine::DataFaultAt(fileName, entry, owner + " has no goal");
    // Above 0, checked by the range table; no more cars or levels than there are.
    const double value = goal->value<double>().value_or(0.0);
    // A levelsWon goal of 16 could not be earned, as StoredFigures stops that figure at 15. Kinds
    // with no whole skip this limit.
    if (kind.all > 0 && value > kind.all) {
        engine::DataFaultAt(fileName, *goal,
                            owner + "'s goal should be at most " + std::to_string(kind.all) +
                                ", every one there is");
    }
    return static_cast<float>(value);
}

}  // namespace

std::string AchievementLine::ProgressLabel() const {
    // Capped at the goal, so 5 of 3 reads "3/3". With goals ending at 1e9, the cap also keeps the
    // casts to int in range.
    const float shown = std::min(progress, achievement->goal);
    const float goal = achievement->goal;
    switch (achievement->kind) {
        case K::kDistance:
        case K::kRunDistance:
            // Rounded down to a tenth, so a goal not yet reached does not read as met: 99.96 km of
            // 100 becomes 999.6, then 999, then 99.9.
            return FormatShort(std::floor(shown * 10.0f) / 10.0f) + "/" + Whole(goal) + " KM";
        case K::kNitro:
            return Whole(shown) + "/" + Whole(goal) + " S";
        default:
            return Whole(shown) + "/" + Whole(goal);
    }
}

// The earned mark goes first, so the bar stays full even if the figure now lies below the goal.
// Goals start at 1, so there is no division by zero.
float AchievementLine::Fraction() const {
    return earned ? 1.0f : std::clamp(progress / achievement->goal, 0.0f, 1.0f);
}

std::span<const engine::DataRange> AchievementDataRanges() {
    return kAchievementRanges;
}

std::vector<Achievement> ReadAchievements(const toml::table& table, const std::string& fileName) {
    const toml::node* node = table.get("achievement");
    const toml::array* list = node ? node->as_array() : nullptr;
    if (!list || list->empty())
        engine::DataFaultAt(fileName, node ? *node : table,
                            "there should be [[achievement]] entries");
    std::vector<Achievement> achievements;
    std::set<int> ids;
    for (const toml::node& entry : *list) {
        // Counted from 1 by the entries already read, so a fault names the entry's place in the
        // file, not its id.
        const std::string owner = "achievement " + std::to_string(achievements.size() + 1);
        const toml::table* t = entry.as_table();
        // An entry that is not a table has no fields, so the first lookup, for the id, already
        // faults; t cannot be null by the time ReadGoal is given *t.
        auto field = [&](const char* key) -> const toml::node& {
            const toml::node* f = t ? t->get(key) : nullptr;
            if (!f) engine::DataFaultAt(fileName, entry, owner + " has no " + key);
            return *f;
        };
        auto text = [&](const char* key) {
            const std::optional<std::string> s = field(key).value<std::string>();
            if (!s || s->empty())
                engine::DataFaultAt(fileName, field(key),
                                    owner + "'s " + key + " should be a text");
            return *s;
        };
        Achievement a;
        a.id = ReadId(fileName, field("id"), owner, ids);
        a.title = text("title");
        a.text = text("text");
        // A kind that is not a text leaves this empty, matches no row and meets the same fault as
        // an unknown name.
        const std::optional<std::string> kind = field("kind").value<std::string>();
        const auto known = std::find_if(std::begin(kKinds), std::end(kKinds),
                                        [&](const KindName& k) { return kind && *kind == k.name; });
        if (known == std::end(kKinds))
            engine::DataFaultAt(
                fileName, field("kind"),
                owner + "'s kind should be one of the kinds listed in the file's notes");
        a.kind = known->kind;
        a.goal = ReadGoal(fileName, *t, owner, *known);
        achievements.push_back(std::move(a));
    }
    return achievements;
}

LifetimeFigures StoredFigures() {
    LifetimeFigures f;
    f[K::kDistance] = PlayerPrefs::GetFloat(ProfileKeys::TotalDistance);
    f[K::kRunDistance] = BestRunDistance();
    f[K::kCarsOwned] = static_cast<float>(OwnedCarCount());
    CountCars(f);
    f[K::kLevelsWon] = static_cast<float>(
        std::clamp(PlayerPrefs::GetInt(ProfileKeys::LevelReached), 0, kChallengeLevelCount));
    f[K::kCloseCalls] = static_cast<float>(PlayerPrefs::GetInt(ProfileKeys::LifetimeCloseCalls));
    f[K::kChain] = static_cast<float>(PlayerPrefs::GetInt(ProfileKeys::LongestChain));
    f[K::kCoins] = static_cast<float>(PlayerPrefs::GetInt(ProfileKeys::LifetimeCoins));
    f[K::kNitro] = PlayerPrefs::GetFloat(ProfileKeys::LifetimeNitro);
    f[K::kRuns] = static_cast<float>(PlayerPrefs::GetInt(ProfileKeys::RunsPlayed));
    // Every met mission hands out one more after the first three.
    f[K::kMissions] = static_cast<float>(
        std::max(PlayerPrefs::GetInt(ProfileKeys::MissionsHanded) - kMissionSlots, 0));
    f[K::kStreak] = static_cast<float>(PlayerPrefs::GetInt(ProfileKeys::DailyRewardStreak));
    return f;
}

// Totals add the run and bests take the larger: 98.5 km stored and 1.6 km under way make 100.1,
// while a chain of 3 leaves a best of 5 alone. Use it only before the run settles, or its totals
// count twice. Coins and the number of runs stay as stored.
LifetimeFigures FiguresWith(const MissionRun& run) {
    LifetimeFigures f = StoredFigures();
    f[K::kDistance] += run.distance_km;
    f[K::kRunDistance] = std::max(f[K::kRunDistance], run.distance_km);
    f[K::kCloseCalls] += static_cast<float>(run.closeCalls);
    f[K::kChain] = std::max(f[K::kChain], static_cast<float>(run.longestChain));
    f[K::kNitro] += run.nitro_s;
    return f;
}

// Call it once per run, since each call adds the run to the totals again. The longest chain is a
// best, so it is compared, not summed.
void AddSettledRun(const MissionRun& run) {
    auto add = [](const char* key, int more) {
        PlayerPrefs::SetInt(key, AddCoins(PlayerPrefs::GetInt(key), more));
    };
    add(ProfileKeys::RunsPlayed, 1);
    add(ProfileKeys::LifetimeCloseCalls, run.closeCalls);
    PlayerPrefs::SetFloat(ProfileKeys::LifetimeNitro,
                          PlayerPrefs::GetFloat(ProfileKeys::LifetimeNitro) + run.nitro_s);
    PlayerPrefs::SetInt(ProfileKeys::LongestChain,
                        std::max(PlayerPrefs::GetInt(ProfileKeys::LongestChain), run.longestChain));
}

// AddSettledRun leaves this key alone, so what a run pays needs its own call.
void AddEarnedCoins(int coins) {
    PlayerPrefs::SetInt(ProfileKeys::LifetimeCoins,
                        AddCoins(PlayerPrefs::GetInt(ProfileKeys::LifetimeCoins), coins));
}

// The earned flag comes from the profile's mark, not from the figures, so a goal just reached
// still shows as waiting until EarnAchievements marks it. Progress is passed on uncapped; the
// label and the bar limit it themselves.
std::vector<AchievementLine> AchievementLines(const std::vector<Achievement>& achievements,
                                              const LifetimeFigures& figures) {
    std::vector<AchievementLine> lines;
    for (const Achievement& a : achievements) lines.push_back({&a, figures[a.kind], Earned(a)});
    return lines;
}

int EarnedCount(const std::vector<Achievement>& achievements) {
    return static_cast<int>(std::count_if(achievements.begin(), achievements.end(), Earned));
}

// A goal reached exactly counts. The mark is tested before the figure and written as the goal is
// reported, so a second call with the same figures returns nothing.
std::vector<const Achievement*> EarnAchievements(const std::vector<Achievement>& achievements,
                                                 const LifetimeFigures& figures) {
    std::vector<const Achievement*> earned;
    for (const Achievement& a : achievements) {
        if (Earned(a) || figures[a.kind] < a.goal) continue;
        PlayerPrefs::SetInt(EarnedKey(a.id), 1);
        earned.push_back(&a);
    }
    return earned;
}

}  // namespace game
