#pragma once
// The secondary ad network: a non-rewarded and a rewarded advertisement by
// placement, shown when the primary network has nothing loaded. The manager is
// the SDK's listener for initialisation, loading and showing; it survives
// scene loads and a later copy removes itself.
#include <string>

#include "engine/core/singleton.hpp"
#include "game/ads/pending_reward_flags.hpp"
#include "sdk/placement_ads.hpp"

namespace game {

class FallbackAdsManager
    : public engine::Singleton<FallbackAdsManager, engine::SingletonLifetime::Persistent>,
      public PendingRewardFlags,
      public sdk::placement_ads::IInitializationListener,
      public sdk::placement_ads::ILoadListener,
      public sdk::placement_ads::IShowListener {
  public:
    // Passed to the SDK as its test-mode switch.
    bool enableTestMode = true;
    std::string gameID;  // the network's game identifier (digits)
    std::string videoPlacement = "video";
    std::string rewardedVideoPlacement = "rewardedVideo";

    // First frame: initialises the SDK.
    void Start() override { Initialize(); }

    void Initialize();
    void LoadNonRewardedAd();
    void LoadRewardedAd();
    // Ask the SDK to show at once, with no loaded check: a placement that is not
    // ready makes the SDK report a show failure, which is ignored.
    void ShowNonRewardedAd();
    void ShowRewardedAd();

    // Initialisation complete: loads both placements.
    void OnInitializationComplete() override;
    void OnInitializationFailed(sdk::placement_ads::InitializationError,
                                const std::string&) override {}
    void OnAdLoaded(const std::string&) override {}
    // Nothing reloads a placement whose load failed; only a completed show does.
    void OnAdFailedToLoad(const std::string&, sdk::placement_ads::LoadError,
                          const std::string&) override {}
    void OnShowFailure(const std::string&, sdk::placement_ads::ShowError,
                       const std::string&) override {}
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    // Reloads the placement that finished; the rewarded one then dispatches the
    // pending reward, whether the viewer watched it or skipped it.
    void OnShowComplete(const std::string& placementId,
                        sdk::placement_ads::ShowCompletionState state) override;

    // How many times this manager has run the reward dispatch.
    int rewardDispatchCount() const { return rewardDispatchCount_; }

  private:
    int rewardDispatchCount_ = 0;
};

}  // namespace game
