/*
 * Plays an ad network in memory: its state hangs off the current AdRuntime, and time passes by
 * posting work there with a delay. Initialize has to complete before Load or Show do more than
 * report a failure. Load marks a placement ready once its delay is over, and Show hands a card to
 * the overlay and uses that readiness up. Results travel back through Tell, which drops a call
 * whose listener has gone.
 */
#include "sdk/placement_ads.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "sdk/ad_runtime.hpp"

namespace sdk::placement_ads {
namespace {

struct Placement {
    bool ready = false;
    // Numbers the loads of this placement so that a late result cannot overwrite a newer one.
    // After two loads in a row the count is 2, so the first one's completion, carrying 1, leaves
    // ready alone.
    uint64_t loadGeneration = 0;
};

struct SecondaryNetwork {
    bool initialized = false;
    bool testMode = false;
    std::unordered_map<std::string, Placement> placements;
};

// Looked up afresh on each call, so a posted task finds the state when it runs instead of holding
// a reference from when it was queued.
SecondaryNetwork& Network() {
    return AdRuntime::Current().NetworkState<SecondaryNetwork>();
}

// A listener as the SDK keeps it: its liveness is taken when it is handed
// over, so a callback that falls due after it is gone is dropped.
template <class Listener>
struct Recipient {
    // A null listener gets an empty token, which already counts as expired.
    explicit Recipient(Listener* l) : listener(l), alive(l ? l->token() : std::weak_ptr<void>()) {}
    Listener* listener;
    std::weak_ptr<void> alive;
};

// Calls the listener after `seconds`, if it still exists then.
template <class Listener, class Call>
void Tell(const Recipient<Listener>& to, double seconds, Call call) {
    if (!to.listener) return;
    // Recipient and call are captured by value because the caller's frame may be gone when the
    // task runs.
    AdRuntime::Current().Post(seconds, [to, call] {
        if (!to.alive.expired()) call(*to.listener);
    });
}

bool AllDigits(const std::string& text) {
    // The empty check is needed because all_of is true for an empty range. The unsigned char
    // parameter keeps isdigit defined for bytes above 127.
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

ShowCompletionState CompletionOf(AdEnd end) {
    return end == AdEnd::Watched ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
}

void FailShow(const Recipient<IShowListener>& listener, const std::string& placementId,
              ShowError error, const char* message) {
    // The message is captured as a bare pointer, so callers must pass text that outlives the post,
    // such as a string literal.
    Tell(listener, 0.0, [placementId, error, message](IShowListener& l) {
        l.OnShowFailure(placementId, error, message);
    });
}

}  // namespace

void Advertisement::Initialize(const std::string& gameId, bool testMode,
                               IInitializationListener* given) {
    const Recipient listener(given);
    AdRuntime& runtime = AdRuntime::Current();
    const double delay = runtime.settings().initialiseSeconds;
    // The identifier is checked before the network, so a bad one reports InvalidArgument even when
    // offline. Both checks are made at the call; only their outcome waits for the delay.
    if (!AllDigits(gameId)) {
        Tell(listener, delay, [gameId](IInitializationListener& l) {
            l.OnInitializationFailed(InitializationError::InvalidArgument,
                                     "game identifier \"" + gameId + "\" is not a number");
        });
        return;
    }
    if (!runtime.networkReachable()) {
        Tell(listener, delay, [](IInitializationListener& l) {
            l.OnInitializationFailed(InitializationError::InternalError, "no network connection");
        });
        return;
    }
    // Posted directly, not through Tell, so initialisation completes even with a null or destroyed
    // listener.
    runtime.Post(delay, [testMode] {
        SecondaryNetwork& network = Network();
        network.initialized = true;
        network.testMode = testMode;
    });
    // Posted after the state change, with the same delay, so the listener sees it done.
    Tell(listener, delay, [](IInitializationListener& l) { l.OnInitializationComplete(); });
}

bool Advertisement::isInitialized() {
    return Network().initialized;
}

bool Advertisement::testMode() {
    return Network().testMode;
}

bool Advertisement::IsReady(const std::string& placementId) {
    const SecondaryNetwork& network = Network();
    // find leaves the map as it is, where indexing would add an entry for each unknown name asked
    // about.
    const auto it = network.placements.find(placementId);
    return it != network.placements.end() && it->second.ready;
}

void Advertisement::Load(const std::string& placementId, ILoadListener* given) {
    const Recipient listener(given);
    SecondaryNetwork& network = Network();
    if (!network.initialized) {
        Tell(listener, 0.0, [placementId](ILoadListener& l) {
            l.OnAdFailedToLoad(placementId, LoadError::NotInitialized, "not initialised");
        });
        return;
    }
    // Drawn once and shared by both tasks below, so the state and the listener agree on the
    // outcome.
    const LoadOutcome outcome = AdRuntime::Current().NextLoad();
    // Indexing creates an unknown placement with a count of 0, so its first load is number 1.
    const uint64_t generation = ++network.placements[placementId].loadGeneration;
    AdRuntime::Current().Post(outcome.delaySeconds, [placementId, generation, outcome] {
        Placement& p = Network().placements[placementId];
        // An earlier advertisement stays ready while a reload is pending, but a reload that does
        // not fill clears it.
        if (p.loadGeneration == generation) p.ready = outcome.fills;
    });
    // Posted after the state change with the same delay, so a listener can call Show from
    // OnAdLoaded.
    Tell(listener, outcome.delaySeconds, [placementId, outcome](ILoadListener& l) {
        if (outcome.fills) {
            l.OnAdLoaded(placementId);
        } else {
            l.OnAdFailedToLoad(placementId, LoadError::NoFill, outcome.failure);
        }
    });
}

void Advertisement::Show(const std::string& placementId, IShowListener* given) {
    const Recipient listener(given);
    SecondaryNetwork& network = Network();
    if (!network.initialized) {
        return FailShow(listener, placementId, ShowError::NotInitialized, "not initialised");
    }
    if (!IsReady(placementId)) {
        return FailShow(listener, placementId, ShowError::NotReady, "placement is not ready");
    }
    AdRuntime& runtime = AdRuntime::Current();
    const AdSettings& settings = runtime.settings();
    const bool rewarded = std::ranges::find(settings.rewardedPlacements, placementId) !=
                          settings.rewardedPlacements.end();
    AdPresentation card;
    card.network = settings.secondaryName;
    card.rewarded = rewarded;
    card.testAd = network.testMode;
    card.seconds = rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    card.skipAfterSeconds = settings.skipAfterSeconds;
    card.onClick = [listener, placementId] {
        Tell(listener, 0.0, [placementId](IShowListener& l) { l.OnShowClick(placementId); });
    };
    card.onEnd = [listener, placementId](AdEnd end) {
        Tell(listener, 0.0, [placementId, state = CompletionOf(end)](IShowListener& l) {
            l.OnShowComplete(placementId, state);
        });
    };
    // A refusal returns before readiness is cleared, so the placement can still be shown later.
    if (!runtime.overlay().Present(std::move(card))) {
        return FailShow(listener, placementId, ShowError::AlreadyShowing,
                        "another advertisement is showing");
    }
    // The load count is left alone, so a load still under way can make the placement ready again.
    network.placements[placementId].ready = false;
    Tell(listener, 0.0, [placementId](IShowListener& l) { l.OnShowStart(placementId); });
}

}  // namespace sdk::placement_ads
