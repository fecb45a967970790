/*
 * Pairs each reward flag with the function that pays it in one shared table, which registration
 * fills in and dispatch walks from the top. A pending flag whose entry has no function yet is
 * still cleared, and pays nothing.
 */
#include "game/ads/reward_dispatch.hpp"

#include <array>

#include "engine/core/component.hpp"
#include "game/base/coin_sums.hpp"
#include "game/util/audio_manager.hpp"

namespace game {
namespace {

void GrantFreeCoins() {
    PayCoins(kFreeCoinsReward);
    AudioManager::Instance->PlaySFX("CoinReceived");
}

struct Grant {
    bool PendingRewardFlags::*flag;
    std::function<void()> apply;
};

std::array<Grant, 5>& GrantOrder() {
    static std::array<Grant, 5> grants{{
        {&PendingRewardFlags::freeCoinsButtonPressed, GrantFreeCoins},
        {&PendingRewardFlags::doubleRewardButtonPressed, nullptr},
        {&PendingRewardFlags::reviveButtonPressed, nullptr},
        {&PendingRewardFlags::skipLevelButtonPressed, nullptr},
        {&PendingRewardFlags::carUnlockButtonPressed, nullptr},
    }};
    return grants;
}

}  // namespace

void RegisterRewardGrant(bool PendingRewardFlags::*reward, const engine::Component& owner,
                         std::function<void()> grant) {
    for (Grant& entry : GrantOrder()) {
        if (entry.flag != reward) continue;
        // The owner is tested when the reward is paid, not when it is registered, so the table may
        // outlive it.
        entry.apply = [owner = engine::Ref<const engine::Component>(&owner),
                       grant = std::move(grant)] {
            if (owner) grant();
        };
    }
}

void DispatchReward(PendingRewardFlags& flags) {
    for (const Grant& grant : GrantOrder()) {
        if (!(flags.*grant.flag)) continue;
        // Cleared before the grant runs, so a dispatch from inside the grant cannot pay this flag
        // again.
        flags.*grant.flag = false;
        if (grant.apply) grant.apply();
        // One reward per call: any later flag stays pending.
        return;
    }
}

}  // namespace game
