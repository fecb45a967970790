#include "game/ads/interstitial_or_fallback.hpp"

#include "game/ads/ads_manager.hpp"
#include "game/ads/advertisement_showing.hpp"
#include "game/ads/fallback_ads_manager.hpp"

namespace game {

void ShowInterstitialOrFallback() {
    // The run re-simulated reads the covered frames from its recording instead.
    if (ReplayPlaying()) return;
    if (AdsManager::Instance->IsInterstitialLoaded()) {
        AdsManager::Instance->ShowInterstitial();
    } else {
        FallbackAdsManager::Instance->ShowNonRewardedAd();
    }
}

}  // namespace game
