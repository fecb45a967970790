#include "game/ads/fallback_ads_manager.hpp"

#include <algorithm>
#include <cmath>

#include "game/ads/reward_dispatch.hpp"

namespace game {

using sdk::placement_ads::Advertisement;

void FallbackAdsManager::Initialize() {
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

void FallbackAdsManager::OnAdLoaded(const std::string& placementId) {
    failuresInARow_.erase(placementId);
}

void FallbackAdsManager::OnAdFailedToLoad(const std::string& placementId,
                                          sdk::placement_ads::LoadError, const std::string&) {
    const int failures = ++failuresInARow_[placementId];
    StartRoutine(ReloadLater(placementId, ReloadDelay(failures)));
}

float FallbackAdsManager::ReloadDelay(int failures) const {
    const float doubled =
        reloadFirstSeconds * std::exp2(static_cast<float>(std::max(failures, 1) - 1));
    return std::min(doubled, reloadLongestSeconds);
}

// Real time: a game paused at its game-over card still gets its videos back.
engine::Routine FallbackAdsManager::ReloadLater(std::string placementId, float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    Advertisement::Load(placementId, this);
}

void FallbackAdsManager::OnShowComplete(const std::string& placementId,
                                        sdk::placement_ads::ShowCompletionState) {
    if (placementId == videoPlacement) LoadNonRewardedAd();
    if (placementId == rewardedVideoPlacement) {
        LoadRewardedAd();
        ++rewardDispatchCount_;
        DispatchReward(*this);
    }
}

}  // namespace game
