#pragma once
// The secondary ad network: a non-rewarded and a rewarded advertisement by
// placement, shown when the primary network has nothing loaded. The manager is
// the SDK's listener for initialisation, loading and showing; it survives
// scene loads and a later copy removes itself.
#include <map>
#include <string>

#include "engine/core/singleton.hpp"
#include "game/ads/pending_reward_flags.hpp"
#include "sdk/placement_ads.hpp"

namespace game {

class FallbackAdsManager
    : public engine::Singleton<FallbackAdsManager, engine::SingletonLifetime::Persistent>,
      public PendingRewardFlags,
      public sdk::placement_ads::StartListener,
      public sdk::placement_ads::FetchListener,
      public sdk::placement_ads::ShowListener {
  public:
    // Passed to the SDK as its test-mode switch.
    bool enableTestMode = true;
    std::string gameID;  // the network's game identifier (digits)
    std::string videoPlacement = "video";
    std::string rewardedVideoPlacement = "rewardedVideo";
    // A placement whose load failed is loaded again after this many real
    // seconds, twice as long after each failure in a row, up to the longest.
    float reloadFirstSeconds = 2.0f;
    float reloadLongestSeconds = 60.0f;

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
    void Started() override;
    void StartFailed(sdk::placement_ads::StartError, const std::string&) override {}
    void Fetched(const std::string& placementId) override;
    // Loads the placement again after a delay that grows with each failure, so
    // one unfilled load does not end its advertisements for the launch.
    void FetchFailed(const std::string& placementId, sdk::placement_ads::FetchError,
                     const std::string&) override;
    void ShowFailed(const std::string&, sdk::placement_ads::ShowError,
                    const std::string&) override {}
    void ShowStarted(const std::string&) override {}
    void Clicked(const std::string&) override {}
    // Reloads the placement that finished; the rewarded one then dispatches the
    // pending reward, whether the viewer watched it or skipped it.
    void ShowEnded(const std::string& placementId, sdk::placement_ads::ViewEnd state) override;

    // How many times this manager has run the reward dispatch.
    int rewardDispatchCount() const { return rewardDispatchCount_; }
    // The delay before the next reload of a placement that has failed `failures` times in a row.
    float ReloadDelay(int failures) const;

  private:
    engine::Routine ReloadLater(std::string placementId, float seconds);

    int rewardDispatchCount_ = 0;
    std::map<std::string, int> failuresInARow_;
};

}  // namespace game
