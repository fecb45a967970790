// The game killed at random moments never loses the player's progress: eight
// chains of trials, each on a profile of its own that carries its coins from
// one trial into the next. LANESHIFT_KILL_TRIALS sets the trials per chain
// (25 here, 200 in all; the soak runner asks for more).
#include "kill_trials.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/test_engine.hpp"

namespace {

constexpr int kChains = 8;
constexpr int kDefaultTrialsPerChain = 25;

int TrialsPerChain() {
    const char* text = std::getenv("LANESHIFT_KILL_TRIALS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : kDefaultTrialsPerChain;
}

class KillTrials : public ::testing::TestWithParam<int> {};

TEST_P(KillTrials, TheProfileKeepsEverythingCommittedBeforeTheKill) {
    testing_support::TempDir dir;
    const std::string path = dir.File("profile.db");
    const int trials = TrialsPerChain();
    double coins = 0.0;
    int paidKills = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const uint64_t seed = static_cast<uint64_t>(GetParam()) * 100'000 + trial;
        const trials::TrialResult r = trials::RunKillTrial(LANESHIFT_BINARY, path, seed);
        ASSERT_EQ(r.problem, "") << "trial seed " << seed;
        ASSERT_GE(r.coinsBefore, coins) << "coins lost between launches, trial seed " << seed;
        coins = r.coinsAfter;
        paidKills += r.afterPay ? 1 : 0;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos)
            << "the profile was set aside as damaged: " << entry.path();
    }
    EXPECT_GT(paidKills, 0) << "some kills came after a run had paid its coins";
    EXPECT_LT(paidKills, trials) << "and some before";
}

INSTANTIATE_TEST_SUITE_P(Chains, KillTrials, ::testing::Range(0, kChains));

}  // namespace
