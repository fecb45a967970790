#pragma once
// The primary network, Roadside Ads, as our own stand-in: a banner,
// interstitials and rewarded videos by ad unit identifier. Loads complete after a delay
// and may fail; an advertisement reports loaded once its load completes, and
// showing it clears that until the next load completes. Every callback comes
// through AdRuntime::Post, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "sdk/sdk_event.hpp"

namespace sdk::roadside_ads {

struct StartStatus {
    bool ready = true;
};

class Network {
  public:
    // Starts the network; onStarted runs once it has. Ads may load before that.
    static void Start(std::function<void(const StartStatus&)> onStarted);
    static bool started();
};

enum class BannerEdge { Top, Bottom };

// A banner size in density-independent pixels (160 to the inch).
struct BannerSize {
    // As a width: the whole width of the screen.
    static constexpr int kScreenWidth = -1;

    int width = 320;
    int height = 50;

    // For the screen's current orientation: the given width, and a height of
    // 15% of the screen, kept between 50 and 90.
    static BannerSize Adaptive(int width);
};

struct Payout {
    std::string type;
    double amount = 0.0;
};

namespace detail {
struct BannerState;
struct FullScreenState;
}  // namespace detail

class Banner {
  public:
    // The banner starts visible, as the network's banners do; it draws only once loaded.
    Banner(std::string adUnitId, BannerSize size, BannerEdge position);
    ~Banner();
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

    void Load();
    void Show();
    void Hide();
    bool ready() const;
    bool visible() const;
    const std::string& unitId() const;
    BannerSize size() const;
    BannerEdge position() const;

  private:
    std::shared_ptr<detail::BannerState> state_;
};

// What interstitial and rewarded advertisements have in common.
class FullScreenUnit {
  public:
    FullScreenUnit(const FullScreenUnit&) = delete;
    FullScreenUnit& operator=(const FullScreenUnit&) = delete;

    // Each call starts a new load; only the latest one's outcome counts.
    void Load();
    bool ready() const;
    // Shows the loaded advertisement full-screen; without one, or while another
    // advertisement is on screen, nothing is shown.
    void Show();
    const std::string& unitId() const;

  protected:
    FullScreenUnit(std::string adUnitId, bool rewarded);
    ~FullScreenUnit();
    std::shared_ptr<detail::FullScreenState> state_;
};

class Interstitial : public FullScreenUnit {
  public:
    explicit Interstitial(std::string adUnitId) : FullScreenUnit(std::move(adUnitId), false) {}
};

class RewardedVideo : public FullScreenUnit {
  public:
    explicit RewardedVideo(std::string adUnitId);

    // Raised once the viewer has watched the advertisement to the end; an early
    // close raises nothing.
    Event<const RewardedVideo&, const Payout&> rewardEarned;
};

}  // namespace sdk::roadside_ads
