/*
 * Runs a table of reached counts through the label function and expects the count held between 0
 * and 15.
 */
#include "game/modes/challenge_progress.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ChallengeProgress, ShowsTheLevelsReachedOutOfFifteenAndNeverMore) {
    const struct {
        int reached;
        const char* shown;
    } cases[] = {{0, "0/15"}, {6, "6/15"}, {15, "15/15"}, {17, "15/15"}, {-1, "0/15"}};
    for (const auto& c : cases)
        EXPECT_EQ(game::ChallengeProgressLabel(c.reached), c.shown) << c.reached;
}

}  // namespace
