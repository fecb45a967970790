#pragma once
// The one place a finished rewarded advertisement turns into its reward. The
// ad managers call it when the primary network reports a reward earned and
// when the secondary network's rewarded placement completes a show.
#include "game/ads/pending_reward_flags.hpp"

namespace game {

// Coins a watched free-coins advertisement pays.
inline constexpr int kFreeCoinsReward = 1000;

// Grants the first pending reward in a fixed order (free coins, doubled run
// reward, revive, level skip, car unlock) and clears its flag; with none
// pending nothing happens.
void DispatchReward(PendingRewardFlags& flags);

}  // namespace game
