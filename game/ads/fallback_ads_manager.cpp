/*
 * Keeps the two placements stocked by acting as the SDK's listener: completed initialisation loads
 * both, and a completed show loads the same placement again.
 */
#include "game/ads/fallback_ads_manager.hpp"

#include "game/ads/reward_dispatch.hpp"

namespace game {

using sdk::placement_ads::Advertisement;

void FallbackAdsManager::Initialize() {
    // Passing this as listener is what leads to OnInitializationComplete and the first loads.
    Advertisement::Initialize(gameID, enableTestMode, this);
}

void FallbackAdsManager::LoadNonRewardedAd() {
    Advertisement::Load(videoPlacement, this);
}

void FallbackAdsManager::LoadRewardedAd() {
    Advertisement::Load(rewardedVideoPlacement, this);
}

void FallbackAdsManager::ShowNonRewardedAd() {
    Advertisement::Show(videoPlacement, this);
}

void FallbackAdsManager::ShowRewardedAd() {
    Advertisement::Show(rewardedVideoPlacement, this);
}

void FallbackAdsManager::OnInitializationComplete() {
    LoadNonRewardedAd();
    LoadRewardedAd();
}

void FallbackAdsManager::OnShowComplete(const std::string& placementId,
                                        sdk::placement_ads::ShowCompletionState) {
    if (placementId == videoPlacement) LoadNonRewardedAd();
    if (placementId == rewardedVideoPlacement) {
        LoadRewardedAd();
        // Only the rewarded placement gets here, so a finished non-rewarded video leaves pending
        // flags untouched.
        ++rewardDispatchCount_;
        DispatchReward(*this);
    }
}

}  // namespace game
