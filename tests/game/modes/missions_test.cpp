// Missions: the shipped table reads, a faulty one stops the game naming the
// line; three are held at a time, a run keeps each one's best, a met one pays
// and hands its slot the next, after the last the first again.
#include "game/modes/missions.hpp"

#include <gtest/gtest.h>

#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;

// Four missions, so a wrap comes soon.
const char* const kFour = R"(
[[mission]]
text = "3 close calls"
kind = "closeCalls"
goal = 3
coins = 50
[[mission]]
text = "2 km in two-way"
kind = "distance"
goal = 2
traffic = "two-way"
coins = 80
[[mission]]
text = "1.5 km clean"
kind = "cleanDistance"
goal = 1.5
coins = 90
[[mission]]
text = "a chain of 3"
kind = "chain"
goal = 3
coins = 70
)";

class MissionsTest : public ::testing::Test {
  protected:
    int Coins() { return prefs.GetInt(ProfileKeys::Currency); }
    std::vector<std::string> Held() {
        std::vector<std::string> texts;
        for (const MissionLine& l : HeldMissions(missions)) texts.push_back(l.mission->text);
        return texts;
    }
    testing_support::TestEngine e;
    engine::Prefs& prefs = e->AddService(std::make_unique<engine::Prefs>());
    std::vector<Mission> missions = ReadMissions(toml::parse(kFour));
};

TEST_F(MissionsTest, ARunKeepsEachBestPaysWhatItMeetsAndHandsOnTheNext) {
    EXPECT_EQ(Held(),
              (std::vector<std::string>{"3 close calls", "2 km in two-way", "1.5 km clean"}));
    // One-way traffic: the two-way distance counts nothing.
    auto lines = SettleMissions(
        missions,
        {.trafficDirection = 0, .distance_km = 3.0f, .closeCalls = 2, .cleanDistance_km = 0.9f});
    EXPECT_FALSE(lines[0].done || lines[1].done || lines[2].done);
    EXPECT_EQ(lines[0].ProgressLabel(), "2/3");
    EXPECT_EQ(lines[1].ProgressLabel(), "0/2 KM");
    EXPECT_EQ(lines[2].ProgressLabel(), "0.9/1.5 KM");
    EXPECT_FLOAT_EQ(lines[2].Fraction(), 0.6f);
    EXPECT_EQ(Coins(), 0);

    // A weaker run keeps the best; a two-way run of 2 km meets the second.
    lines = SettleMissions(missions, {.trafficDirection = 1, .distance_km = 2.0f, .closeCalls = 1});
    EXPECT_EQ(lines[0].ProgressLabel(), "2/3") << "the best stays";
    EXPECT_TRUE(lines[1].done);
    EXPECT_EQ(lines[1].mission->text, "2 km in two-way") << "the line shows what was met";
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Held(), (std::vector<std::string>{"3 close calls", "a chain of 3", "1.5 km clean"}));
    EXPECT_EQ(HeldMissions(missions)[1].progress, 0.0f) << "the new one starts from nothing";

    // Two met at once; the table wraps round to its first.
    lines = SettleMissions(missions, {.closeCalls = 5, .longestChain = 4});
    EXPECT_TRUE(lines[0].done && lines[1].done && !lines[2].done);
    EXPECT_EQ(Coins(), 80 + 50 + 70);
    EXPECT_EQ(Held(),
              (std::vector<std::string>{"3 close calls", "2 km in two-way", "1.5 km clean"}));
    EXPECT_EQ(prefs.GetInt(ProfileKeys::MissionsHanded), 6);
}

TEST_F(MissionsTest, TheShippedTableReadsAndFaultsStopTheGameNamingTheLine) {
    engine::Assets::SetRoot(LANESHIFT_TEST_ASSETS);
    const std::vector<Mission> shipped = ReadMissions(
        engine::ParseDataFile(engine::Assets::Path(std::string("data/") + kMissionDataFile)).table);
    EXPECT_GE(shipped.size(), 10u);
    struct Case {
        std::string text;
        const char* message;
    };
    const std::string one = "[[mission]]\ntext = \"t\"\nkind = \"coins\"\ngoal = 5\ncoins = 10\n";
    const Case cases[] = {
        {one + one, "missions.toml:1: there should be at least 3"},
        {one + one + "[[mission]]\ntext = \"t\"\nkind = \"laps\"\ngoal = 5\ncoins = 10\n",
         "missions.toml:13: mission 3's kind should be one of"},
        {one + one + "[[mission]]\ntext = \"t\"\nkind = \"coins\"\ngoal = 0\ncoins = 10\n",
         "missions.toml:14: mission\\[2\\].goal is 0, outside 0.1 to 1000000"},
        {one + one + "[[mission]]\ntext = \"t\"\nkind = \"coins\"\ngoal = 5\ncoins = \"9\"\n",
         "mission\\[2\\].coins should be a number from 1 to 100000"},
        {one + one + "[[mission]]\ntext = \"t\"\nkind = \"coins\"\ngoal = 5\n",
         "mission 3 has no coins"},
        {one + one +
             "[[mission]]\ntext = \"t\"\nkind = \"coins\"\ngoal = 5\ncoins = 9\ntraffic = "
             "\"one-way\"\n",
         "mission 3's traffic should be \"one-way\" or \"two-way\", on a distance"},
    };
    for (const Case& c : cases) {
        // As a launch reads the file: its numbers checked against their ranges first.
        const auto read = [&c] {
            return ReadMissions(engine::CheckedData(engine::ParseDataText(c.text, kMissionDataFile),
                                                    kMissionDataFile, MissionDataRanges()));
        };
        EXPECT_EXIT(read(), testing::ExitedWithCode(1), c.message) << c.text;
    }
}

}  // namespace
