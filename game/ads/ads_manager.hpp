#pragma once
// The primary ad network: the banner, the interstitial and the rewarded
// advertisement. It only loads and shows; callers decide when. One manager
// serves the whole process: it survives scene loads and a later copy removes
// itself.
#include <memory>
#include <string>

#include "engine/core/singleton.hpp"
#include "game/ads/pending_reward_flags.hpp"
#include "sdk/roadside_ads.hpp"

namespace game {

class AdsManager : public engine::Singleton<AdsManager, engine::SingletonLifetime::Persistent>,
                   public PendingRewardFlags {
  public:
    // Devices with at least this much memory get the larger interstitial unit.
    static constexpr int kHighMemoryMb = 3072;

    // When true, the four identifiers are replaced by the network's public test
    // units at start, whatever the scene set.
    bool enableTestMode = true;
    std::string bannerID;
    std::string interstitialID;        // devices with at least kHighMemoryMb
    std::string staticInterstitialID;  // devices with less
    std::string rewardedAdID;

    // First frame: test units if asked, the SDK started, then the banner, the
    // interstitial and the rewarded advertisement requested without waiting for it.
    void Start() override;

    // Creates the bottom banner on the first call, loads it and keeps it hidden
    // until ShowBanner.
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    // Creates the interstitial on the first call (the unit chosen by the
    // device's memory, once) and loads a new advertisement into it every call.
    void RequestInterstitial();
    // Shows the interstitial only if it is loaded.
    void ShowInterstitial();
    // Creates and loads the rewarded advertisement; only Start calls it, so it
    // loads once per process.
    void RequestRewardedAd();
    // Shows the rewarded advertisement only if it is loaded.
    void ShowRewardedAd();

    bool IsInterstitialLoaded() const { return interstitial_ && interstitial_->ready(); }
    bool IsRewardedAdLoaded() const { return rewarded_ && rewarded_->ready(); }

    // The rewarded advertisement's earned-reward event: dispatches the pending
    // reward on this manager's flags. The reward's amount and type are ignored.
    void HandleUserEarnedReward(const sdk::roadside_ads::RewardedVideo& sender,
                                const sdk::roadside_ads::Payout& reward);

    // The SDK objects, null until first requested.
    const sdk::roadside_ads::Banner* banner() const { return banner_.get(); }
    const sdk::roadside_ads::Interstitial* interstitial() const { return interstitial_.get(); }
    const sdk::roadside_ads::RewardedVideo* rewardedAd() const { return rewarded_.get(); }
    // How many times this manager has run the reward dispatch.
    int rewardDispatchCount() const { return rewardDispatchCount_; }

  private:
    void UseTestUnits();

    std::unique_ptr<sdk::roadside_ads::Banner> banner_;
    std::unique_ptr<sdk::roadside_ads::Interstitial> interstitial_;
    std::unique_ptr<sdk::roadside_ads::RewardedVideo> rewarded_;
    int rewardDispatchCount_ = 0;
};

}  // namespace game
