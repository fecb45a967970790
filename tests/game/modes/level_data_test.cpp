// The level descriptions: the shipped file reads cleanly and each text names its
// level's goal; a faulty file stops the game naming the file, line and reason.
#include "game/modes/level_data.hpp"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/assets.hpp"

namespace {

std::string Levels(int count, const std::string& last = "description = \"Drive.\"") {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "[[level]]\n" + (i + 1 == count ? last : "description = \"Go.\"") + "\n";
    return text;
}

TEST(LevelDataTest, TheShippedDescriptionsNameEachLevelsGoalInLevelOrder) {
    engine::Assets::SetRoot(LANESHIFT_TEST_ASSETS);
    const std::vector<game::LevelData> levels = game::LoadLevelData();
    // The figure that wins (or times) each level, so a shifted or swapped entry shows.
    constexpr std::array<const char*, game::kChallengeLevelCount> kGoals{
        "1 KM",       "3 stars",    "finish line",    "300 points", "10 seconds",
        "3 KM",       "2.5 KM",     "10 close calls", "15 seconds", "10 stars",
        "250 points", "400 points", "5 close calls",  "5 KM",       "600 points"};
    ASSERT_EQ(levels.size(), kGoals.size());
    for (size_t i = 0; i < kGoals.size(); ++i) {
        EXPECT_NE(levels[i].description.find(kGoals[i]), std::string::npos)
            << "level " << i + 1 << ": " << levels[i].description;
    }
    // Two-way levels say so (levels 1, 2, 4 and 15 as the player counts them).
    for (const size_t twoWay : {0u, 1u, 3u, 14u}) {
        EXPECT_NE(levels[twoWay].description.find("both ways"), std::string::npos) << twoWay;
    }
}

TEST(LevelDataTest, AnEmptyDescriptionIsAllowed) {
    const auto levels = game::ReadLevelData(toml::parse(Levels(15, "description = \"\"")));
    ASSERT_EQ(levels.size(), 15u);
    EXPECT_EQ(levels[0].description, "Go.");
    EXPECT_EQ(levels[14].description, "");
}

TEST(LevelDataTest, FaultsStopTheGameNamingFileLineAndReason) {
    const struct {
        std::string text;
        const char* message;
    } kCases[] = {
        {"", "levels.toml:1: level should be a list"},
        {"level = 3\n", "levels.toml:1: level should be a list"},
        {Levels(14),
         "levels.toml:1: there are 14 \\[\\[level\\]\\] entries, 15 levels need one each"},
        {Levels(16), "there are 16"},
        {Levels(15, "descripton = \"typo\""), "levels.toml:29: level 15 has no description"},
        {Levels(15, "description = 7"), "levels.toml:30: level 15's description should be a text"},
    };
    for (const auto& c : kCases) {
        EXPECT_EXIT(game::ReadLevelData(toml::parse(c.text)), ::testing::ExitedWithCode(1),
                    c.message)
            << c.text;
    }
}

}  // namespace
