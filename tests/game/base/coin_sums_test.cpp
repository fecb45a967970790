// Coin sums hold at the largest int and at nothing instead of wrapping round.
#include "game/base/coin_sums.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(CoinSums, SumsProductsAndPayoutsHoldInsideZeroToTheLargestInt) {
    EXPECT_EQ(game::AddCoins(1200, 34), 1234);
    EXPECT_EQ(game::AddCoins(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(game::AddCoins(2'000'000'000, 2'000'000'000), INT_MAX);
    EXPECT_EQ(game::AddCoins(5, -10), 0);
    EXPECT_EQ(game::MultiplyCoins(4, 5), 20);
    EXPECT_EQ(game::MultiplyCoins(100'000, 100'000), INT_MAX);
    EXPECT_EQ(game::MultiplyCoins(INT_MAX, INT_MAX), INT_MAX);
    const struct {
        float amount;
        int perUnit;
        int coins;
    } payouts[] = {
        {1.27f, 10, 12},  // floored
        {0.7f, 10, 7},    // in floats: 7, in doubles just under
        {-1.0f, 10, 0},
        {NAN, 10, 0},
        {INFINITY, 3, INT_MAX},
        {5.25f, INT_MAX, INT_MAX},
        {2147483520.0f, 1, 2147483520},  // the largest float under 2^31
        {2147483648.0f, 1, INT_MAX},
    };
    for (const auto& p : payouts) {
        EXPECT_EQ(game::CoinsFor(p.amount, p.perUnit), p.coins) << p.amount << " x " << p.perUnit;
    }
}

}  // namespace
