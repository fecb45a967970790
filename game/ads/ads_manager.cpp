/*
 * Runs the primary network's banner, interstitial and rewarded advertisement. Each request method
 * creates its SDK object once and loads into that same object on later calls, so an identifier
 * changed after creation has no effect. An earned reward comes back through the handler attached
 * to the rewarded object and is dispatched on this manager's own flags.
 */
#include "game/ads/ads_manager.hpp"

#include "engine/platform/device.hpp"
#include "game/ads/reward_dispatch.hpp"
#include "sdk/ad_runtime.hpp"

namespace game {
namespace {

using namespace sdk::mobile_ads;

// Without a device service the game cannot know its memory and takes the smaller unit.
bool IsHighMemoryDevice() {
    const engine::Device* device = engine::Engine::Current().FindService<engine::Device>();
    // The limit is inclusive: exactly 3072 MB counts as high memory.
    return device && device->systemMemoryMb() >= AdsManager::kHighMemoryMb;
}

AdRequest DefaultRequest() {
    return AdRequest::Builder().Build();
}

}  // namespace

void AdsManager::Start() {
    // Must come before the requests, which fix the identifiers when they create their objects.
    if (enableTestMode) UseTestUnits();
    MobileAds::Initialize([](const InitializationStatus&) {});
    RequestBanner();
    RequestInterstitial();
    RequestRewardedAd();
}

void AdsManager::UseTestUnits() {
    const sdk::TestAdUnits& units = sdk::AdRuntime::Current().settings().testUnits;
    bannerID = units.banner;
    interstitialID = units.interstitial;
    // Both interstitial units become the same one, so the memory check changes nothing in test
    // mode.
    staticInterstitialID = units.interstitial;
    rewardedAdID = units.rewarded;
}

void AdsManager::RequestBanner() {
    if (!banner_) {
        banner_ = std::make_unique<BannerView>(
            bannerID,
            AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::kFullWidth),
            AdPosition::Bottom);
    }
    banner_->LoadAd(DefaultRequest());
    // Runs on every call, so requesting again also hides a banner already on screen.
    banner_->Hide();
}

void AdsManager::ShowBanner() {
    if (banner_) banner_->Show();
}

void AdsManager::HideBanner() {
    if (banner_) banner_->Hide();
}

void AdsManager::RequestInterstitial() {
    if (!interstitial_) {
        interstitial_ = std::make_unique<InterstitialAd>(
            IsHighMemoryDevice() ? interstitialID : staticInterstitialID);
    }
    interstitial_->LoadAd(DefaultRequest());
}

void AdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded()) interstitial_->Show();
}

void AdsManager::RequestRewardedAd() {
    if (!rewarded_) {
        rewarded_ = std::make_unique<RewardedAd>(rewardedAdID);
        // Attached only on creation; adding it at each load would dispatch several times for one
        // advertisement.
        rewarded_->OnUserEarnedReward += [this](const RewardedAd& sender, const Reward& reward) {
            HandleUserEarnedReward(sender, reward);
        };
    }
    rewarded_->LoadAd(DefaultRequest());
}

void AdsManager::ShowRewardedAd() {
    if (IsRewardedAdLoaded()) rewarded_->Show();
}

void AdsManager::HandleUserEarnedReward(const RewardedAd&, const Reward&) {
    // Counts dispatches, not grants: it rises even when no flag is pending.
    ++rewardDispatchCount_;
    DispatchReward(*this);
}

}  // namespace game
