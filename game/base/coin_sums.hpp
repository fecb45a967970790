#pragma once
// Coin arithmetic that saturates: whatever a run, a payout, a doubling or the
// tuning adds up to, a coin count stops at the largest int and never wraps
// round to a debt, and no count goes below nothing.

namespace game {

// a + b, both counts of coins, held in 0..INT_MAX.
int AddCoins(int a, int b);
// count * perUnit, held in 0..INT_MAX.
int MultiplyCoins(int count, int perUnit);
// The whole coins `amount` units pay at `perUnit` a unit, figured in single
// precision and floored as the reward table has always paid; NaN pays none.
int CoinsFor(float amount, int perUnit);
// Adds coins to the profile's balance.
void PayCoins(int coins);

}  // namespace game
