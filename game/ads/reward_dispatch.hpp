#pragma once
// The one place a finished rewarded advertisement turns into its reward. The
// ad managers call it when the primary network reports a reward earned and
// when the secondary network's rewarded placement completes a show.
#include "game/ads/pending_reward_flags.hpp"

namespace game {

// Will grant the first pending reward in a fixed order and clear its flag.
// The rewards themselves (coins, the doubled run reward, revive, level skip,
// car unlock) are not written yet: for now it grants nothing and leaves the
// flags as they are.
void DispatchReward(PendingRewardFlags& flags);

}  // namespace game
