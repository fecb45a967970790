// How close calls chain: each within the window pays one time more, up to the
// cap; a window without one breaks the chain; the rules come from the tuning
// with their ranges checked.
#include "game/vehicle/close_call_chain.hpp"

#include <gtest/gtest.h>

#include "engine/core/data_file.hpp"
#include "game/scenes/gameplay_settings.hpp"

namespace {

using game::CloseCallChain;

TEST(CloseCallChainTest, GrowsWithinTheWindowStopsAtTheCapAndBreaksAfterIt) {
    CloseCallChain chain;
    chain.rules = {.window_ms = 2000, .cap = 3};
    struct Step {
        float gap_s;
        int multiplier;
    };
    // Exactly the window still keeps the chain; a hair past it breaks it.
    const Step steps[] = {{0.0f, 1}, {2.0f, 2}, {0.5f, 3}, {1.0f, 3}, {2.01f, 1}, {0.1f, 2}};
    int bonus = 0;
    for (const Step& s : steps) {
        chain.Tick(s.gap_s);
        chain.Count();
        bonus += s.multiplier - 1;
        EXPECT_EQ(chain.multiplier(), s.multiplier) << s.gap_s;
        EXPECT_EQ(chain.bonusPays(), bonus) << s.gap_s;
    }
    chain.Tick(0.5f);
    EXPECT_FLOAT_EQ(chain.windowLeft(), 0.75f);
    chain.Tick(1.6f);
    EXPECT_EQ(chain.multiplier(), 0) << "broken";
    EXPECT_FLOAT_EQ(chain.windowLeft(), 0.0f);
    EXPECT_EQ(chain.bonusPays(), bonus) << "what chains earned stays earned";
}

TEST(CloseCallChainTest, RulesComeFromTheTuningWithinTheirRanges) {
    const auto read = [](const std::string& rewards) {
        // As a launch reads the file: its numbers checked against their ranges first.
        return game::ReadCloseCallChain(
            engine::CheckedData(engine::ParseDataText("[rewards]\n" + rewards, "tuning.toml"),
                                "tuning.toml", game::GameplaySettings::TuningRanges()));
    };
    EXPECT_EQ(read("").window_ms, 3000) << "missing values keep the defaults";
    EXPECT_EQ(read("closeCallChainCap = 4").cap, 4);
    EXPECT_EQ(read("closeCallChainSeconds = 2.5").window_ms, 2500);
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"closeCallChainSeconds = 0.1",
                  "tuning.toml:2: rewards.closeCallChainSeconds is 0.1, outside 0.5 to 10"},
             Case{"closeCallChainCap = 11", "closeCallChainCap is 11, outside 1 to 10"},
             Case{"closeCallChainCap = 2.5",
                  "tuning.toml:2: rewards.closeCallChainCap should be a whole number"},
             Case{"closeCallChainSeconds = \"3\"",
                  "closeCallChainSeconds should be a number from 0.5 to 10"},
         }) {
        EXPECT_EXIT(read(c.text), testing::ExitedWithCode(1), c.message) << c.text;
    }
}

}  // namespace
