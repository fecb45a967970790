#pragma once
// Stand-in for the primary ad network's SDK: a banner, interstitials and
// rewarded advertisements by ad unit identifier. Loads complete after a delay
// and may fail; an advertisement reports loaded once its load completes, and
// showing it clears that until the next load completes. Every callback comes
// through AdRuntime::Post, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "sdk/sdk_event.hpp"

namespace sdk::mobile_ads {

struct InitializationStatus {
    bool ready = true;
};

class MobileAds {
  public:
    // Starts the SDK; onComplete runs once it has started. Ads may load before that.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static bool isInitialized();
};

// The targeting of a load; the stand-in's requests carry only the defaults.
class AdRequest {
  public:
    class Builder {
      public:
        AdRequest Build() const { return AdRequest(); }
    };
};

enum class AdPosition { Top, Bottom };

// A banner size in density-independent pixels (160 to the inch).
struct AdSize {
    // As a width: the whole width of the screen.
    static constexpr int kFullWidth = -1;

    int width = 320;
    int height = 50;

    // The anchored adaptive size for the screen's current orientation: the given
    // width, and a height of 15% of the screen, kept between 50 and 90.
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

namespace detail {
struct BannerState;
struct FullScreenAdState;
}  // namespace detail

class BannerView {
  public:
    // The banner starts visible, as the network's banners do; it draws only once loaded.
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    bool isLoaded() const;
    bool isVisible() const;
    const std::string& adUnitId() const;
    AdSize size() const;
    AdPosition position() const;

  private:
    std::shared_ptr<detail::BannerState> state_;
};

// What interstitial and rewarded advertisements have in common.
class FullScreenAd {
  public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Each call starts a new load; only the latest one's outcome counts.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Shows the loaded advertisement full-screen; without one, or while another
    // advertisement is on screen, nothing is shown.
    void Show();
    const std::string& adUnitId() const;

  protected:
    FullScreenAd(std::string adUnitId, bool rewarded);
    ~FullScreenAd();
    std::shared_ptr<detail::FullScreenAdState> state_;
};

class InterstitialAd : public FullScreenAd {
  public:
    explicit InterstitialAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), false) {}
};

class RewardedAd : public FullScreenAd {
  public:
    explicit RewardedAd(std::string adUnitId);

    // Raised once the viewer has watched the advertisement to the end; an early
    // close raises nothing.
    Event<const RewardedAd&, const Reward&> OnUserEarnedReward;
};

}  // namespace sdk::mobile_ads
