#pragma once
// The one place a finished rewarded advertisement turns into its reward. The
// ad managers call it when the primary network reports a reward earned and
// when the secondary network's rewarded placement completes a show.
//
// Free coins are paid here. The other rewards pay into what a higher part
// owns (the run, the garage), so that part registers their grants.
#include <functional>

#include "game/ads/pending_reward_flags.hpp"

namespace engine {
class Component;
}

namespace game {

// Coins a watched free-coins advertisement pays.
inline constexpr int kFreeCoinsReward = 1000;

// Makes `grant` the reward of `reward`'s flag for as long as `owner` lives,
// replacing an earlier grant; a reward whose owner is gone pays nothing.
void RegisterRewardGrant(bool PendingRewardFlags::*reward, const engine::Component& owner,
                         std::function<void()> grant);

// Grants the first pending reward in a fixed order (free coins, doubled run
// reward, revive, level skip, car unlock) and clears its flag; with none
// pending nothing happens.
void DispatchReward(PendingRewardFlags& flags);

}  // namespace game
