#pragma once
// The stand-in networks' clock and post office. Every callback the networks
// make reaches the game through Post, which runs it on the main thread in the
// first phase of a later frame, after a delay in real (unscaled) time, so a
// paused game still gets its loads and nothing is ever called back from inside
// the call that asked for it. It also decides whether a load fills and how
// long it takes, and holds the overlay the advertisements appear on.
//
// A full-screen advertisement covers the game as it would on a phone, where
// the app is suspended behind it: the engine is covered while a card is up,
// and callbacks wait until the card has gone, when the game runs again.
#include <cstdint>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/object_ref.hpp"
#include "sdk/ad_overlay.hpp"
#include "sdk/ad_settings.hpp"

namespace sdk {

class AdOverlayView;

struct LoadOutcome {
    bool fills = false;
    double delaySeconds = 0.0;
    const char* failure = "";  // why it did not fill
};

class AdRuntime final : public engine::Subsystem {
  public:
    AdRuntime(engine::Engine& engine, AdSettings settings, uint64_t seed);

    // The runtime of the current engine. One that was never installed is added
    // with the default settings, after a warning, so the game still runs.
    static AdRuntime& Current();
    // The installed runtime of the current engine, or null.
    static AdRuntime* Find();

    const AdSettings& settings() const { return settings_; }
    void SetFillMode(FillMode mode) { settings_.fill = mode; }

    // Runs fn on the main thread at the start of the first frame at least
    // `realSeconds` from now; never before the current call returns.
    void Post(double realSeconds, std::function<void()> fn);
    // Whether the next load fills, and when it completes. With no network
    // nothing fills.
    LoadOutcome NextLoad();
    bool networkReachable() const;

    // The process state of one network (its initialisation, its placements),
    // kept with this engine and made on first use.
    template <class T>
    T& NetworkState() {
        if (T* state = engine_.FindService<T>()) return *state;
        return engine_.AddService(std::make_unique<T>());
    }

    AdOverlay& overlay() { return overlay_; }
    // Someone in front of the screen (a scripted player): asked each frame a
    // card is up, since nothing of the game runs then to press its buttons.
    void SetViewer(std::function<void(AdOverlay&)> viewer) { viewer_ = std::move(viewer); }
    // The overlay's drawing, made at the first frame the engine has an interface; null before.
    AdOverlayView* view() const;
    engine::Engine& engine() { return engine_; }
    std::thread::id mainThread() const { return mainThread_; }

    // Phase 1: runs the advertisement countdown on, lets the back key close a card
    // whose countdown has run out, then runs the callbacks that are due unless a
    // card covers the game. The overlay's view is made here once the engine has
    // an interface, and follows the overlay from here while the game is covered.
    void BeginFrame() override;

  private:
    struct Pending {
        double dueTime;
        uint64_t sequence;
        std::function<void()> fn;
    };

    double Now() const { return engine_.time().unscaledTime; }

    engine::Engine& engine_;
    AdSettings settings_;
    std::mt19937_64 random_;
    std::vector<Pending> pending_;
    uint64_t nextSequence_ = 0;
    AdOverlay overlay_;
    std::function<void(AdOverlay&)> viewer_;
    engine::Ref<AdOverlayView> view_;
    std::thread::id mainThread_;
};

}  // namespace sdk
