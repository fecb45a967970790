/*
 * Simulates an ad network on top of AdRuntime: starting a load asks the runtime for its outcome,
 * and a posted callback applies that outcome after the delay. The public objects own their state
 * through a shared_ptr while pending callbacks hold only a weak_ptr, so destroying an object drops
 * whatever is still on its way to it. Banners redraw the overlay's strip after each change of
 * state; full-screen units go through the overlay's Present, which can refuse them. A successful
 * show uses up a full-screen unit's load, so it needs another load before the next show.
 */
#include "sdk/roadside_ads.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "sdk/ad_runtime.hpp"

namespace sdk::roadside_ads {

namespace detail {

struct BannerState {
    std::string adUnitId;
    BannerSize size;
    BannerEdge position;
    bool loaded = false;
    bool visible = true;
    // Raised by each StartLoad; a callback that carries an older number is stale and must not
    // touch the state.
    uint64_t loadGeneration = 0;
};

struct FullScreenState {
    FullScreenState(std::string id, bool isRewarded)
        : adUnitId(std::move(id)), rewarded(isRewarded) {}
    std::string adUnitId;
    bool rewarded = false;
    bool loaded = false;
    uint64_t loadGeneration = 0;
    // Raises the owner's earned-reward event; set by RewardedVideo.
    std::function<void()> earn;
};

}  // namespace detail

namespace {

struct PrimaryNetwork {
    bool started = false;
};

// The screen in density-independent pixels; a headless engine has a phone-like one.
struct ScreenDp {
    double width = 360.0;
    double height = 640.0;
    double pixelsPerDp = 1.0;
};

// The dpi is raised to at least 1 so the divisions below never divide by zero. A 1080 x 1920
// screen at 320 dpi has 2 pixels per dp and comes out as 540 x 960.
ScreenDp CurrentScreen(AdRuntime& runtime) {
    const engine::Device* device = runtime.engine().FindService<engine::Device>();
    if (!device) return {};
    const double pixelsPerDp = std::max(1.0f, device->dpi()) / 160.0;
    return {device->screenWidth() / pixelsPerDp, device->screenHeight() / pixelsPerDp, pixelsPerDp};
}

bool IsTestUnit(const std::string& adUnitId, const AdRuntime& runtime) {
    const TestUnits& units = runtime.settings().testUnits;
    return adUnitId == units.banner || adUnitId == units.interstitial || adUnitId == units.rewarded;
}

// Starts a load whose outcome reaches `apply` after the load's delay, unless the
// object is gone or a later load has started by then.
template <class State>
void StartLoad(const std::shared_ptr<State>& state, std::function<void(State&, bool)> apply) {
    AdRuntime& runtime = AdRuntime::Current();
    const LoadOutcome outcome = runtime.NextLoad();
    // With two loads in a row the first callback carries 1 and the second 2. When the first runs,
    // the state already says 2, so it returns without applying anything, even if it would have
    // filled.
    const uint64_t generation = ++state->loadGeneration;
    std::weak_ptr<State> weak = state;
    runtime.Post(outcome.delaySeconds, [weak, generation, outcome, apply = std::move(apply)] {
        const std::shared_ptr<State> s = weak.lock();
        if (!s || s->loadGeneration != generation) return;
        if (!outcome.fills) {
            engine::Log::Debug("ad unit " + s->adUnitId + " failed to load: " + outcome.failure);
        }
        apply(*s, outcome.fills);
    });
}

// Brings the strip in line with the banner's two flags, so callers change the flags first and then
// call this. A banner has to be both loaded and visible to be drawn.
void RefreshBannerStrip(const detail::BannerState& banner, AdRuntime& runtime) {
    AdOverlay& overlay = runtime.overlay();
    if (!banner.loaded || !banner.visible) {
        overlay.HideBanner();
        return;
    }
    const double pixelsPerDp = CurrentScreen(runtime).pixelsPerDp;
    overlay.ShowBanner(
        {.network = runtime.settings().primaryName,
         .heightPixels = static_cast<int>(std::lround(banner.size.height * pixelsPerDp)),
         .testAd = IsTestUnit(banner.adUnitId, runtime)});
}

void LoadFullScreen(const std::shared_ptr<detail::FullScreenState>& state) {
    // The state type is named because it cannot be deduced from a lambda passed as a
    // std::function. Unlike a banner, a unit whose new load fails loses the advertisement it had.
    StartLoad<detail::FullScreenState>(
        state, [](detail::FullScreenState& s, bool fills) { s.loaded = fills; });
}

void ShowFullScreen(const std::shared_ptr<detail::FullScreenState>& state) {
    if (!state->loaded) {
        engine::Log::Warn("ad unit " + state->adUnitId + " is not ready to show");
        return;
    }
    AdRuntime& runtime = AdRuntime::Current();
    const AdSettings& settings = runtime.settings();
    std::weak_ptr<detail::FullScreenState> weak = state;
    AdPresentation card;
    card.network = settings.primaryName;
    card.rewarded = state->rewarded;
    card.testAd = IsTestUnit(state->adUnitId, runtime);
    card.seconds = state->rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    if (state->rewarded) {
        // Holds the unit weakly, so one destroyed while its advertisement is up earns nothing. The
        // extra Post makes the reward arrive as a posted callback, not from inside the overlay's
        // countdown.
        card.onCountdownEnd = [weak] {
            AdRuntime::Current().Post(0.0, [weak] {
                if (const auto s = weak.lock(); s && s->earn) s->earn();
            });
        };
    }
    if (!runtime.overlay().Present(std::move(card))) {
        engine::Log::Warn("ad unit " + state->adUnitId + " not shown: another advertisement is up");
        return;
    }
    // Cleared only after Present has accepted the card, so a refused show keeps the advertisement
    // for another try.
    state->loaded = false;
}

}  // namespace

void Network::Start(std::function<void(const StartStatus&)> onStarted) {
    AdRuntime& runtime = AdRuntime::Current();
    runtime.Post(runtime.settings().initialiseSeconds, [onStarted = std::move(onStarted)] {
        // Set before onStarted runs, so a handler that asks started() gets true. An empty
        // onStarted is allowed.
        AdRuntime::Current().NetworkState<PrimaryNetwork>().started = true;
        if (onStarted) onStarted(StartStatus{});
    });
}

bool Network::started() {
    return AdRuntime::Current().NetworkState<PrimaryNetwork>().started;
}

// On the 360 x 640 fallback screen kScreenWidth gives a width of 360, and 15% of 640 is 96, which
// is cut to 90. A height of 400 gives 60, and one of 300 gives 45, raised to 50.
BannerSize BannerSize::Adaptive(int width) {
    const ScreenDp screen = CurrentScreen(AdRuntime::Current());
    const double widthDp = width == kScreenWidth ? screen.width : width;
    return {.width = static_cast<int>(std::lround(widthDp)),
            .height = static_cast<int>(std::lround(std::clamp(screen.height * 0.15, 50.0, 90.0)))};
}

// --- Banner ---

Banner::Banner(std::string adUnitId, BannerSize size, BannerEdge position)
    : state_(std::make_shared<detail::BannerState>(detail::BannerState{
          .adUnitId = std::move(adUnitId), .size = size, .position = position})) {}

// Clearing visible makes the refresh take its hiding branch. The runtime is looked up with Find
// and tested, because a banner may be destroyed when there is no runtime left.
Banner::~Banner() {
    state_->visible = false;
    if (AdRuntime* runtime = AdRuntime::Find()) RefreshBannerStrip(*state_, *runtime);
}

void Banner::Load() {
    StartLoad<detail::BannerState>(state_, [](detail::BannerState& s, bool fills) {
        // A banner that fails keeps showing the advertisement it had.
        s.loaded = s.loaded || fills;
        // A banner hidden while loading is marked loaded here but stays off the strip until Show.
        RefreshBannerStrip(s, AdRuntime::Current());
    });
}

// May be called before the load completes: nothing is drawn yet, and the load's own refresh puts
// the banner up.
void Banner::Show() {
    state_->visible = true;
    RefreshBannerStrip(*state_, AdRuntime::Current());
}

void Banner::Hide() {
    state_->visible = false;
    RefreshBannerStrip(*state_, AdRuntime::Current());
}

bool Banner::ready() const {
    return state_->loaded;
}
bool Banner::visible() const {
    return state_->visible;
}
const std::string& Banner::unitId() const {
    return state_->adUnitId;
}
BannerSize Banner::size() const {
    return state_->size;
}
BannerEdge Banner::position() const {
    return state_->position;
}

// --- Interstitial and rewarded advertisements ---

FullScreenUnit::FullScreenUnit(std::string adUnitId, bool rewarded)
    : state_(std::make_shared<detail::FullScreenState>(std::move(adUnitId), rewarded)) {}
FullScreenUnit::~FullScreenUnit() = default;

void FullScreenUnit::Load() {
    LoadFullScreen(state_);
}
bool FullScreenUnit::ready() const {
    return state_->loaded;
}
void FullScreenUnit::Show() {
    ShowFullScreen(state_);
}
const std::string& FullScreenUnit::unitId() const {
    return state_->adUnitId;
}

// Passing true makes ShowFullScreen use the rewarded duration and install the countdown callback
// that ends in earn. Capturing this is possible because units cannot be copied, so the state stays
// with the object that made it.
RewardedVideo::RewardedVideo(std::string adUnitId) : FullScreenUnit(std::move(adUnitId), true) {
    // The state dies with this object, so the callback never outlives it.
    state_->earn = [this] { rewardEarned.Invoke(*this, Payout{.type = "reward", .amount = 1.0}); };
}

}  // namespace sdk::roadside_ads
