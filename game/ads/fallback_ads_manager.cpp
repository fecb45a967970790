/*
 * Keeps both placements loaded through the SDK's callbacks: the start callback fetches them, an
 * ended show fetches its placement again, and a failed fetch is retried by a routine after a
 * growing wait. Failures are counted per placement and a successful fetch erases the count, so
 * trouble with one does not lengthen the other's wait.
 */
#include "game/ads/fallback_ads_manager.hpp"

#include <algorithm>
#include <cmath>

#include "game/ads/reward_dispatch.hpp"
#include "game/base/no_ads.hpp"

namespace game {

using sdk::placement_ads::Placements;

void FallbackAdsManager::Initialize() {
    Placements::Start(gameID, enableTestMode, this);
}

void FallbackAdsManager::LoadNonRewardedAd() {
    Placements::Fetch(videoPlacement, this);
}

void FallbackAdsManager::LoadRewardedAd() {
    Placements::Fetch(rewardedVideoPlacement, this);
}

void FallbackAdsManager::ShowNonRewardedAd() {
    // Buying no-ads withholds only this advertisement; the rewarded one has no such check.
    if (!NoAdsBought()) Placements::Show(videoPlacement, this);
}

void FallbackAdsManager::ShowRewardedAd() {
    Placements::Show(rewardedVideoPlacement, this);
}

void FallbackAdsManager::Started() {
    LoadNonRewardedAd();
    LoadRewardedAd();
}

void FallbackAdsManager::Fetched(const std::string& placementId) {
    failuresInARow_.erase(placementId);
}

void FallbackAdsManager::FetchFailed(const std::string& placementId, sdk::placement_ads::FetchError,
                                     const std::string&) {
    // A placement not yet in the map starts at 0, so its first failure counts as 1.
    const int failures = ++failuresInARow_[placementId];
    StartRoutine(ReloadLater(placementId, ReloadDelay(failures)));
}

float FallbackAdsManager::ReloadDelay(int failures) const {
    // With the default fields the first failure waits 2 s, the fourth 2 * 2^3 = 16 s, and the
    // sixth's 64 s is cut to 60.
    const float doubled =
        reloadFirstSeconds * std::exp2(static_cast<float>(std::max(failures, 1) - 1));
    return std::min(doubled, reloadLongestSeconds);
}

// Real time: a game paused at its game-over card still gets its videos back.
engine::Routine FallbackAdsManager::ReloadLater(std::string placementId, float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    Placements::Fetch(placementId, this);
}

void FallbackAdsManager::ShowEnded(const std::string& placementId, sdk::placement_ads::ViewEnd) {
    if (placementId == videoPlacement) LoadNonRewardedAd();
    if (placementId == rewardedVideoPlacement) {
        LoadRewardedAd();
        ++rewardDispatchCount_;
        DispatchReward(*this);
    }
}

}  // namespace game
