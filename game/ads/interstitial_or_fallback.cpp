/*
 * Checks the primary network first and uses the secondary manager only when no interstitial is
 * loaded there.
 */
#include "game/ads/interstitial_or_fallback.hpp"

#include "game/ads/ads_manager.hpp"
#include "game/ads/fallback_ads_manager.hpp"

namespace game {

void ShowInterstitialOrFallback() {
    if (AdsManager::Instance->IsInterstitialLoaded()) {
        AdsManager::Instance->ShowInterstitial();
    } else {
        FallbackAdsManager::Instance->ShowNonRewardedAd();
    }
}

}  // namespace game
