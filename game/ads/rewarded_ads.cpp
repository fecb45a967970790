#include "game/ads/rewarded_ads.hpp"

#include "game/ads/ads_manager.hpp"
#include "game/ads/advertisement_showing.hpp"
#include "game/ads/fallback_ads_manager.hpp"
#include "game/util/notice.hpp"

namespace game {

void RewardedAds::Request(bool PendingRewardFlags::*reward) {
    AdsManager& primary = *AdsManager::Instance;
    FallbackAdsManager& secondary = *FallbackAdsManager::Instance;
    static_cast<PendingRewardFlags&>(primary) = {};
    static_cast<PendingRewardFlags&>(secondary) = {};
    secondary.*reward = true;
    primary.*reward = true;
    if (primary.IsRewardedAdLoaded()) {
        primary.ShowRewardedAd();
    } else {
        secondary.ShowRewardedAd();
    }
    // Both networks show at once or not at all: a press with nothing to show says so.
    if (!AdvertisementShowing()) Notice::Show(kNoVideoNotice);
}

}  // namespace game
