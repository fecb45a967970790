/*
 * Each advertisement follows one path: a request creates its SDK object if there is none and
 * starts a load, and a later show does nothing while that object is missing or, for the two
 * full-screen kinds, not ready. A no-ads purchase stops the banner and the interstitial from
 * showing, but neither their loading nor the rewarded advertisement.
 */
#include "game/ads/ads_manager.hpp"

#include "engine/platform/device.hpp"
#include "game/ads/reward_dispatch.hpp"
#include "game/base/no_ads.hpp"
#include "sdk/ad_runtime.hpp"

namespace game {
namespace {

using namespace sdk::roadside_ads;

// Without a device service the game cannot know its memory and takes the smaller unit.
bool IsHighMemoryDevice() {
    const engine::Device* device = engine::Engine::Current().FindService<engine::Device>();
    return device && device->systemMemoryMb() >= AdsManager::kHighMemoryMb;
}

}  // namespace

void AdsManager::Start() {
    // Must come before the requests: each SDK object takes its identifier when created and is then
    // kept, so a later change would have no effect.
    if (enableTestMode) UseTestUnits();
    Network::Start([](const StartStatus&) {});
    RequestBanner();
    RequestInterstitial();
    RequestRewardedAd();
}

void AdsManager::UseTestUnits() {
    const sdk::TestUnits& units = sdk::AdRuntime::Current().settings().testUnits;
    bannerID = units.banner;
    interstitialID = units.interstitial;
    // With both set alike, the memory check makes no difference in test mode.
    staticInterstitialID = units.interstitial;
    rewardedAdID = units.rewarded;
}

void AdsManager::RequestBanner() {
    if (!banner_) {
        banner_ = std::make_unique<Banner>(bannerID, BannerSize::Adaptive(BannerSize::kScreenWidth),
                                           BannerEdge::Bottom);
    }
    banner_->Load();
    // A repeated request also hides a banner that was already showing.
    banner_->Hide();
}

void AdsManager::ShowBanner() {
    if (banner_ && !NoAdsBought()) banner_->Show();
}

void AdsManager::HideBanner() {
    if (banner_) banner_->Hide();
}

void AdsManager::RequestInterstitial() {
    if (!interstitial_) {
        interstitial_ = std::make_unique<Interstitial>(IsHighMemoryDevice() ? interstitialID
                                                                            : staticInterstitialID);
    }
    interstitial_->Load();
}

void AdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded() && !NoAdsBought()) interstitial_->Show();
}

void AdsManager::RequestRewardedAd() {
    if (!rewarded_) {
        rewarded_ = std::make_unique<RewardedVideo>(rewardedAdID);
        // Subscribed only on creation, so another load cannot add a second handler and dispatch
        // one reward twice.
        rewarded_->rewardEarned += [this](const RewardedVideo& sender, const Payout& reward) {
            HandleUserEarnedReward(sender, reward);
        };
    }
    rewarded_->Load();
}

void AdsManager::ShowRewardedAd() {
    if (IsRewardedAdLoaded()) rewarded_->Show();
}

void AdsManager::HandleUserEarnedReward(const RewardedVideo&, const Payout&) {
    ++rewardDispatchCount_;
    DispatchReward(*this);
}

}  // namespace game
