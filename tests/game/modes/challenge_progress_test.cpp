#include "game/modes/challenge_progress.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ChallengeProgress, ShowsTheLevelsReachedOutOfFifteenAndNeverMore) {
    const struct {
        int reached;
        const char* shown;
    } cases[] = {{0, "0/15"},   {6, "6/15"},   {14, "14/15"}, {15, "15/15"},
                 {16, "15/15"}, {17, "15/15"}, {-1, "0/15"}};
    for (const auto& c : cases)
        EXPECT_EQ(game::ChallengeProgressLabel(c.reached), c.shown) << c.reached;
}

// Completed and skipped levels move the progress by this one rule.
TEST(ChallengeProgress, TheNextLevelUnlocksOnlyFromTheFurthestReached) {
    const struct {
        int reached, current;
        int reachedAfter, currentAfter;
    } cases[] = {
        {0, 0, 1, 1},      // the first level done
        {4, 4, 5, 5},      // from the frontier: one more opens
        {6, 2, 6, 6},      // an older level: back to the frontier, nothing more
        {6, 5, 6, 6},      // the level just before the frontier
        {5, 6, 6, 6},      // a level one past the frontier (an edited profile): it opens
        {14, 14, 15, 15},  // the last level done: every level is open
        {15, 15, 16, 16},  // every level done: the count goes on past them
    };
    for (const auto& c : cases) {
        const game::LevelProgress next = game::NextLevelProgress({c.reached, c.current});
        EXPECT_EQ(next.reached, c.reachedAfter) << c.reached << "/" << c.current;
        EXPECT_EQ(next.current, c.currentAfter) << c.reached << "/" << c.current;
    }
}

}  // namespace
