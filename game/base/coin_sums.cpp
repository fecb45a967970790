/*
 * Works in a wider type first and clamps before narrowing to int. INT_MAX + 1, for example, is
 * 2147483648 in int64_t and comes back as 2147483647.
 */
#include "game/base/coin_sums.hpp"

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game {
namespace {

int Held(int64_t coins) {
    return coins < 0 ? 0 : coins > INT_MAX ? INT_MAX : static_cast<int>(coins);
}

}  // namespace

int AddCoins(int a, int b) {
    return Held(int64_t{a} + b);
}

int MultiplyCoins(int count, int perUnit) {
    return Held(int64_t{count} * perUnit);
}

int CoinsFor(float amount, int perUnit) {
    const float coins = std::floor(amount * static_cast<float>(perUnit));
    if (!(coins > 0.0f)) return 0;                             // NaN too
    // INT_MAX rounds up to 2^31 as a float, already too big for the cast, hence >= and not >.
    if (coins >= static_cast<float>(INT_MAX)) return INT_MAX;  // 2^31 as a float
    return static_cast<int>(coins);
}

// A negative amount lowers the balance, but not below 0.
void PayCoins(int coins) {
    namespace PlayerPrefs = engine::PlayerPrefs;
    PlayerPrefs::SetInt(ProfileKeys::Currency,
                        AddCoins(PlayerPrefs::GetInt(ProfileKeys::Currency), coins));
}

}  // namespace game
