// Achievements: the shipped table reads and a faulty one stops the game naming
// the line; each kind counts its figure from the profile and from a run under
// way; a settled run adds to the lifetime totals; each is earned once.
#include "game/modes/achievements.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/records.hpp"
#include "game/base/upgrade_steps.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;
namespace Keys = ProfileKeys;
using K = AchievementKind;

// Drives the achievement code through a Prefs service held by a test engine: a test writes profile
// keys or settles runs, reads the figures back with StoredFigures or FiguresWith, and passes
// figures to EarnAchievements and AchievementLines. The functions under test take no Prefs
// argument, so they and the tests have to meet in the same store. The small table here lists ids
// 4, 0 and 9 out of order, so that a result in table order can't be mistaken for one in id order.
const char* const kThree = R"(
[[achievement]]
id = 4
title = "Tuned"
text = "Buy an upgrade"
kind = "upgrades"
goal = 1
[[achievement]]
id = 0
title = "Close shave"
text = "100 close calls"
kind = "closeCalls"
goal = 100
[[achievement]]
id = 9
title = "Full garage"
text = "Own every car"
kind = "carsOwned"
all = true
)";

// Each test gets its own engine, an added Prefs service and a freshly read copy of the small
// table. The order of the members matters: prefs is initialised through e, so e has to be declared
// first.
class AchievementsTest : public ::testing::Test {
  protected:
    // Reduces the earned pointers to titles, so that one vector comparison checks both which
    // achievements were earned and their order.
    std::vector<std::string> Titles(const std::vector<const Achievement*>& earned) {
        std::vector<std::string> titles;
        for (const Achievement* a : earned) titles.push_back(a->title);
        return titles;
    }
    testing_support::TestEngine e;
    engine::Prefs& prefs = e->AddService(std::make_unique<engine::Prefs>());
    // Read straight from the parsed text, without the range check that the fault cases further
    // down put in front.
    std::vector<Achievement> three = ReadAchievements(toml::parse(kThree));
};

TEST_F(AchievementsTest, EachKindCountsItsFigureFromTheProfileAndTheRunUnderWay) {
    // One kind's figure under one profile, read twice: from the profile alone, then with a run
    // laid over it.
    struct Case {
        const char* what;
        std::function<void(engine::Prefs&)> profile;
        MissionRun run;
        K kind;
        float stored;  // settled runs only
        float withRun;
    };
    // Kinds treat the run differently. Distance, close calls and nitro add it (12.5 + 2 = 14.5),
    // while the longest run and chain take the larger value. Coins stay at 900 although the run
    // holds 40, since they count only when paid. Missions subtract the first three: 7 handed gives
    // 4, and none handed gives 0, not -3.
    const Case cases[] = {
        {"distance",
         [](auto& p) { p.SetFloat(Keys::TotalDistance, 12.5f); },
         {.distance_km = 2.0f},
         K::kDistance,
         12.5f,
         14.5f},
        {"the longest run, any mode's record",
         [](auto& p) {
             // Two modes hold records, 3 and 7, and the stored figure is the larger of them; the
             // run's 9 then beats both.
             p.SetFloat(BestDistanceKey(GameMode::kEndless, 0), 3.0f);
             p.SetFloat(BestDistanceKey(GameMode::kNoDamage, 1), 7.0f);
         },
         {.distance_km = 9.0f},
         K::kRunDistance,
         7.0f,
         9.0f},
        {"a run shorter than the record",
         [](auto& p) { p.SetFloat(BestDistanceKey(GameMode::kEndless, 1), 7.0f); },
         {.distance_km = 2.0f},
         K::kRunDistance,
         7.0f,
         7.0f},
        {"cars owned",
         [](auto& p) {
             for (int car : {0, 4, 9}) p.SetInt(Keys::CarEqquipedKey(car), 1);
             // A key that exists but holds 0 isn't ownership: four keys are written and three cars
             // count.
             p.SetInt(Keys::CarEqquipedKey(5), 0);
         },
         {},
         K::kCarsOwned,
         3.0f,
         3.0f},
        {"cars painted, the first colour too",
         [](auto& p) {
             // Colour index 0 is a real choice, so a stored key counts here whatever its value;
             // car 3 counts as well as car 8.
             p.SetInt(Keys::ColorIndexKey(3), 0);
             p.SetInt(Keys::ColorIndexKey(8), 4);
         },
         {},
         K::kCarsPainted,
         2.0f,
         2.0f},
        {"levels won stop at the last level",
         [](auto& p) { p.SetInt(Keys::LevelReached, 40); },
         {},
         K::kLevelsWon,
         15.0f,
         15.0f},
        {"upgrade steps over every car",
         [](auto& p) {
             for (int u = 0; u < kUpgradeKinds; ++u)
                 p.SetInt(UpgradeKey(static_cast<Upgrade>(u), 2), kUpgradeSteps);
             // Three steps on top of car 2's full set. The expected 23 is therefore 20 for every
             // kind at its last step, plus these 3.
             p.SetInt(UpgradeKey(Upgrade::kEngine, 7), 3);
         },
         {},
         K::kUpgrades,
         23.0f,
         23.0f},
        {"cars with every step",
         [](auto& p) {
             for (int u = 0; u < kUpgradeKinds; ++u)
                 p.SetInt(UpgradeKey(static_cast<Upgrade>(u), 2), kUpgradeSteps);
             // Car 6 lacks only the last kind, and that is enough to keep it out: only car 2
             // counts.
             for (int u = 0; u < kUpgradeKinds - 1; ++u)
                 p.SetInt(UpgradeKey(static_cast<Upgrade>(u), 6), kUpgradeSteps);
         },
         {},
         K::kCarsMaxed,
         1.0f,
         1.0f},
        {"close calls",
         [](auto& p) { p.SetInt(Keys::LifetimeCloseCalls, 98); },
         {.closeCalls = 3},
         K::kCloseCalls,
         98.0f,
         101.0f},
        {"the longest chain, run's longer",
         [](auto& p) { p.SetInt(Keys::LongestChain, 4); },
         {.longestChain = 6},
         K::kChain,
         4.0f,
         6.0f},
        {"the longest chain, run's shorter",
         [](auto& p) { p.SetInt(Keys::LongestChain, 4); },
         {.longestChain = 2},
         K::kChain,
         4.0f,
         4.0f},
        {"coins paid: a run's count only once paid",
         [](auto& p) { p.SetInt(Keys::LifetimeCoins, 900); },
         {.coins = 40},
         K::kCoins,
         900.0f,
         900.0f},
        {"nitro",
         [](auto& p) { p.SetFloat(Keys::LifetimeNitro, 10.5f); },
         {.nitro_s = 2.5f},
         K::kNitro,
         10.5f,
         13.0f},
        {"runs: a run counts once settled",
         [](auto& p) { p.SetInt(Keys::RunsPlayed, 12); },
         {},
         K::kRuns,
         12.0f,
         12.0f},
        {"missions met past the first three",
         [](auto& p) { p.SetInt(Keys::MissionsHanded, 7); },
         {},
         K::kMissions,
         4.0f,
         4.0f},
        {"no missions handed yet", [](auto&) {}, {}, K::kMissions, 0.0f, 0.0f},
        {"the daily streak",
         [](auto& p) { p.SetInt(Keys::DailyRewardStreak, 5); },
         {},
         K::kStreak,
         5.0f,
         5.0f},
    };
    for (const Case& c : cases) {
        // Without this, keys would leak from one case into the next: the 7 missions handed would
        // make the "no missions handed yet" case read 4.
        prefs.DeleteAll();
        c.profile(prefs);
        EXPECT_FLOAT_EQ(StoredFigures()[c.kind], c.stored) << c.what;
        EXPECT_FLOAT_EQ(FiguresWith(c.run)[c.kind], c.withRun) << c.what;
    }
}

// Coins come in through their own call, apart from the run. Two runs and two payments still give a
// run count of 2, so a payment isn't counted as a run.
TEST_F(AchievementsTest, SettledRunsAddUpInTheLifetimeTotals) {
    AddSettledRun({.closeCalls = 7, .nitro_s = 3.5f, .longestChain = 5});
    AddEarnedCoins(420);
    AddSettledRun({.closeCalls = 2, .nitro_s = 1.0f, .longestChain = 3});
    AddEarnedCoins(420);  // the doubled reward
    // Sums are 7 + 2 close calls, 3.5 + 1 seconds of nitro and 420 twice; the chain keeps the
    // larger of 5 and 3.
    const LifetimeFigures f = StoredFigures();
    EXPECT_FLOAT_EQ(f[K::kRuns], 2.0f);
    EXPECT_FLOAT_EQ(f[K::kCloseCalls], 9.0f);
    EXPECT_FLOAT_EQ(f[K::kNitro], 4.5f);
    EXPECT_FLOAT_EQ(f[K::kChain], 5.0f) << "the longest stays";
    EXPECT_FLOAT_EQ(f[K::kCoins], 840.0f);
    // Only 647 below the largest int, so adding 5,000 would overflow; the total has to stop at the
    // limit instead.
    prefs.SetInt(Keys::LifetimeCoins, 2'147'483'000);
    AddEarnedCoins(5'000);
    EXPECT_EQ(prefs.GetInt(Keys::LifetimeCoins), 2'147'483'647) << "a total never wraps";
}

TEST_F(AchievementsTest, AFreshProfileHasNothingEarnedAndEveryFigureAtNothing) {
    // The root has to be set before Assets::Path is asked for the data file.
    engine::Assets::SetRoot(LANESHIFT_TEST_ASSETS);
    const std::vector<Achievement> shipped = ReadAchievements(
        engine::ParseDataFile(engine::Assets::Path(std::string("data/") + kAchievementDataFile))
            .table);
    const LifetimeFigures fresh = StoredFigures();
    // Covers the missions figure too, which must not go below zero when none were handed.
    for (const float f : fresh.byKind) EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(EarnAchievements(shipped, fresh).empty());
    EXPECT_EQ(EarnedCount(shipped), 0);
    for (const AchievementLine& line : AchievementLines(shipped, fresh)) {
        EXPECT_FALSE(line.earned) << line.achievement->title;
        // Exact equality is fine: zero over a goal of at least 1 is exactly zero.
        EXPECT_EQ(line.Fraction(), 0.0f) << line.achievement->title;
    }
}

TEST_F(AchievementsTest, EachIsEarnedOnceAndStaysEarned) {
    LifetimeFigures f;
    // One short of the goal of 100, so only the upgrade achievement, whose goal is 1, is reached
    // on the first call.
    f[K::kCloseCalls] = 99.0f;
    f[K::kUpgrades] = 1.0f;
    EXPECT_EQ(Titles(EarnAchievements(three, f)), std::vector<std::string>{"Tuned"});
    EXPECT_TRUE(EarnAchievements(three, f).empty()) << "still reached, already earned";
    f[K::kCloseCalls] = 100.0f;
    // Ten is every car there is, which is the goal that "all = true" stands for in the third
    // entry.
    f[K::kCarsOwned] = 10.0f;
    EXPECT_EQ(Titles(EarnAchievements(three, f)),
              (std::vector<std::string>{"Close shave", "Full garage"}))
        << "in the table's order";
    // The entry is third in the table but its key carries 9. Reordering the table therefore leaves
    // earned marks with their achievements.
    EXPECT_EQ(prefs.GetInt(Keys::IndexedKey(Keys::Achievement, 9)), 1) << "kept by its id";
    // All-zero figures show that the earned state comes from the stored marks and not from a fresh
    // comparison with the goals.
    const std::vector<AchievementLine> lines = AchievementLines(three, LifetimeFigures{});
    EXPECT_TRUE(lines[0].earned && lines[1].earned && lines[2].earned)
        << "earned, though the figures fell";
    // Progress is 0 of 100 here, yet an earned line reads as full.
    EXPECT_EQ(lines[1].Fraction(), 1.0f);
    EXPECT_EQ(EarnedCount(three), 3);
}

// Labels cut down rather than round up, so 86.37 shows 86.3 and 212.9 shows 212, and progress past
// the goal stops at it: 9 of 8 reads "8/8".
TEST_F(AchievementsTest, TheCardsSayTheProgressInEachKindsUnit) {
    struct Case {
        K kind;
        float goal;
        float progress;
        const char* says;
    } cases[] = {
        {K::kDistance, 100.0f, 86.37f, "86.3/100 KM"},  // the tenth below
        {K::kDistance, 1000.0f, 1500.0f, "1000/1,000 KM"},
        {K::kRunDistance, 10.0f, 0.0f, "0/10 KM"},
        {K::kNitro, 300.0f, 212.9f, "212/300 S"},
        {K::kCoins, 100'000.0f, 14'200.0f, "14,200/100,000"},
        {K::kChain, 8.0f, 9.0f, "8/8"},
    };
    for (const Case& c : cases) {
        const Achievement a{.kind = c.kind, .goal = c.goal};
        // The line holds a pointer to the achievement, so that has to outlive it; both last for
        // one pass of the loop.
        const AchievementLine line{&a, c.progress, false};
        EXPECT_EQ(line.ProgressLabel(), c.says);
    }
    const Achievement a{.kind = K::kRuns, .goal = 100.0f};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_FLOAT_EQ((AchievementLine{&a, 37.0f, false}.Fraction()), 0.37f);
}

TEST_F(AchievementsTest, TheShippedTableReadsAndFaultsStopTheGameNamingTheLine) {
    engine::Assets::SetRoot(LANESHIFT_TEST_ASSETS);
    const std::vector<Achievement> shipped = ReadAchievements(
        engine::ParseDataFile(engine::Assets::Path(std::string("data/") + kAchievementDataFile))
            .table);
    EXPECT_GE(shipped.size(), 18u);
    EXPECT_EQ(three[2].goal, static_cast<float>(Keys::kCars)) << "all: every car";
    // The message is a regular expression, which is why brackets in the expected text are escaped.
    struct Case {
        std::string text;
        const char* message;
    };
    // Builds one entry whose first four lines are fixed, so the line number in a fault can be
    // worked out from the text.
    auto one = [](const std::string& id, const std::string& rest) {
        return "[[achievement]]\nid = " + id + "\ntitle = \"t\"\ntext = \"x\"\n" + rest;
    };
    const std::string ok = one("0", "kind = \"runs\"\ngoal = 5\n");
    const Case cases[] = {
        {"", "achievements.toml:1: there should be"},
        {ok + one("0", "kind = \"runs\"\ngoal = 5\n"),
         "achievements.toml:8: achievement 2's id should be whole and used once"},
        {ok + one("64", "kind = \"runs\"\ngoal = 5\n"),
         "achievements.toml:8: achievement\\[1\\].id is 64, outside 0 to 63"},
        {ok + one("1.5", "kind = \"runs\"\ngoal = 5\n"), "achievement 2's id should be whole"},
        {ok + one("1", "kind = \"laps\"\ngoal = 5\n"), "achievement 2's kind should be one of"},
        {ok + one("1", "kind = \"runs\"\ngoal = 0\n"),
         "achievement\\[1\\].goal is 0, outside 1 to 1000000000"},
        {ok + one("1", "kind = \"runs\"\n"), "achievement 2 has no goal"},
        {ok + one("1", "kind = \"carsOwned\"\ngoal = 12\n"),
         "achievement 2's goal should be at most 10, every one there is"},
        {ok + one("1", "kind = \"runs\"\nall = true\n"),
         "achievement 2's all should be true, in place of a goal, for cars or levels"},
        {ok + one("1", "kind = \"levelsWon\"\nall = false\n"), "achievement 2's all should be"},
        {ok + "[[achievement]]\nid = 1\ntext = \"x\"\nkind = \"runs\"\ngoal = 5\n",
         "achievement 2 has no title"},
    };
    for (const Case& c : cases) {
        // As a launch reads the file: its numbers checked against their ranges first.
        const auto read = [&c] {
            // The order decides which message appears: an id of 64 is stopped by the range check
            // before ReadAchievements sees it, while a repeated id is within range and is left for
            // ReadAchievements.
            return ReadAchievements(
                engine::CheckedData(engine::ParseDataText(c.text, kAchievementDataFile),
                                    kAchievementDataFile, AchievementDataRanges()));
        };
        // The read runs in a child process, because a fault ends the process with code 1; the
        // message is matched against what the child wrote to stderr.
        EXPECT_EXIT(read(), testing::ExitedWithCode(1), c.message) << c.text;
    }
}

}  // namespace
