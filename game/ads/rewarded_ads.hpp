#pragma once
// The five reward buttons' handlers. A press records which reward is wanted on
// both ad managers, replacing any earlier request never granted, then shows the
// primary network's rewarded advertisement, or the secondary's when the
// primary has none loaded. The manager whose advertisement finishes grants it.
// A press that starts no video says so, rather than doing nothing.
#include "engine/core/component.hpp"
#include "game/ads/pending_reward_flags.hpp"

namespace game {

inline constexpr const char* kNoVideoNotice = "NO VIDEO RIGHT NOW";

class RewardedAds : public engine::Component {
  public:
    void _FreeCoins() { Request(&PendingRewardFlags::freeCoinsButtonPressed); }
    void _2xReward() { Request(&PendingRewardFlags::doubleRewardButtonPressed); }
    void _Revive() { Request(&PendingRewardFlags::reviveButtonPressed); }
    void _SkipLevel() { Request(&PendingRewardFlags::skipLevelButtonPressed); }
    void _UnlockCar() { Request(&PendingRewardFlags::carUnlockButtonPressed); }

  private:
    static void Request(bool PendingRewardFlags::*reward);
};

}  // namespace game
