/*
 * Keeps whether the network has started, its test mode and the readiness of each placement in a
 * SecondaryNetwork that belongs to the current engine's AdRuntime. Start must complete before
 * Fetch will load, and a filled fetch makes a placement ready for Show, which puts a card on the
 * runtime's overlay. Start and Fetch post their state change first and the listener's call second
 * with the same delay; the runtime runs equal due times in posting order, so a listener finds the
 * new state in place.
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
    // Numbers the fetches of this placement, so that only the latest one decides whether it is
    // ready.
    uint64_t loadGeneration = 0;
};

struct SecondaryNetwork {
    bool started = false;
    bool testMode = false;
    std::unordered_map<std::string, Placement> placements;
};

// Looked up on each use; the posted callbacks call it again when they run instead of holding a
// reference.
SecondaryNetwork& Network() {
    return AdRuntime::Current().NetworkState<SecondaryNetwork>();
}

// A listener as the SDK keeps it: its liveness is taken when it is handed
// over, so a callback that falls due after it is gone is dropped.
template <class Listener>
struct Recipient {
    explicit Recipient(Listener* l) : listener(l), alive(l ? l->token() : std::weak_ptr<void>()) {}
    // May be dangling by the time a callback is due, so it is used only after alive has been
    // checked.
    Listener* listener;
    std::weak_ptr<void> alive;
};

// Calls the listener after `seconds`, if it still exists then.
template <class Listener, class Call>
void Tell(const Recipient<Listener>& to, double seconds, Call call) {
    // A null listener is allowed and simply hears nothing. State changes are posted apart from
    // this, so they happen without one too.
    if (!to.listener) return;
    AdRuntime::Current().Post(seconds, [to, call] {
        if (!to.alive.expired()) call(*to.listener);
    });
}

// Our accounts are named in letters, digits and dashes ("laneshift-test").
bool IsAccountId(const std::string& text) {
    // An empty name is refused, and so is "laneshift_test" for its underscore. The unsigned char
    // parameter keeps isalnum within the values it is defined for.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-';
    });
}

ViewEnd CompletionOf(AdEnd end) {
    return end == AdEnd::Watched ? ViewEnd::Watched : ViewEnd::Skipped;
}

// The placement name is copied into the callback but the message is kept as a bare pointer, so
// pass a string literal or something that lives as long. Even with no delay the listener is called
// in a later frame, not from inside Show.
void FailShow(const Recipient<ShowListener>& listener, const std::string& placementId,
              ShowError error, const char* message) {
    Tell(listener, 0.0, [placementId, error, message](ShowListener& l) {
        l.ShowFailed(placementId, error, message);
    });
}

}  // namespace

void Placements::Start(const std::string& accountId, bool testMode, StartListener* given) {
    const Recipient listener(given);
    AdRuntime& runtime = AdRuntime::Current();
    const double delay = runtime.settings().initialiseSeconds;
    // The account is tested before the network, so a bad one offline reports BadAccount. A failed
    // start changes no state, and an earlier successful one stands.
    if (!IsAccountId(accountId)) {
        Tell(listener, delay, [accountId](StartListener& l) {
            l.StartFailed(StartError::BadAccount, "account identifier \"" + accountId +
                                                      "\" is not letters, digits and dashes");
        });
        return;
    }
    if (!runtime.networkReachable()) {
        Tell(listener, delay, [](StartListener& l) {
            l.StartFailed(StartError::NoNetwork, "no network connection");
        });
        return;
    }
    // The network was tested when Start was called; losing it during the delay does not undo the
    // start.
    runtime.Post(delay, [testMode] {
        SecondaryNetwork& network = Network();
        network.started = true;
        network.testMode = testMode;
    });
    // Posted after the state change, with the same delay, so the listener sees it done.
    Tell(listener, delay, [](StartListener& l) { l.Started(); });
}

bool Placements::started() {
    return Network().started;
}

bool Placements::testMode() {
    return Network().testMode;
}

bool Placements::ready(const std::string& placementId) {
    const SecondaryNetwork& network = Network();
    // Uses find, since operator[] would add an entry for each name that is merely asked about.
    const auto it = network.placements.find(placementId);
    return it != network.placements.end() && it->second.ready;
}

void Placements::Fetch(const std::string& placementId, FetchListener* given) {
    const Recipient listener(given);
    SecondaryNetwork& network = Network();
    if (!network.started) {
        Tell(listener, 0.0, [placementId](FetchListener& l) {
            l.FetchFailed(placementId, FetchError::NotStarted, "not started");
        });
        return;
    }
    // The outcome is settled now and only delivered after the delay.
    const LoadOutcome outcome = AdRuntime::Current().NextLoad();
    const uint64_t generation = ++network.placements[placementId].loadGeneration;
    AdRuntime::Current().Post(outcome.delaySeconds, [placementId, generation, outcome] {
        Placement& p = Network().placements[placementId];
        // Suppose fetch 1 takes 1.8 seconds and fetch 2, made right after it, takes 0.6. Fetch 2
        // sets ready at 0.6, and at 1.8 fetch 1 finds generation 2 and leaves it alone. The
        // listeners of both still hear their own outcome.
        if (p.loadGeneration == generation) p.ready = outcome.fills;
    });
    Tell(listener, outcome.delaySeconds, [placementId, outcome](FetchListener& l) {
        if (outcome.fills) {
            l.Fetched(placementId);
        } else {
            l.FetchFailed(placementId, FetchError::NoFill, outcome.failure);
        }
    });
}

void Placements::Show(const std::string& placementId, ShowListener* given) {
    const Recipient listener(given);
    SecondaryNetwork& network = Network();
    if (!network.started) {
        return FailShow(listener, placementId, ShowError::NotStarted, "not started");
    }
    if (!ready(placementId)) {
        return FailShow(listener, placementId, ShowError::NotReady, "placement is not ready");
    }
    AdRuntime& runtime = AdRuntime::Current();
    const AdSettings& settings = runtime.settings();
    // The settings' list of names alone decides which placements are rewarded, and with that the
    // length of the countdown and the wording of the card.
    const bool rewarded = std::ranges::find(settings.rewardedPlacements, placementId) !=
                          settings.rewardedPlacements.end();
    AdPresentation card;
    card.network = settings.secondaryName;
    card.rewarded = rewarded;
    card.testAd = network.testMode;
    card.seconds = rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    card.skipAfterSeconds = settings.skipAfterSeconds;
    // The card's callbacks run long after Show has returned, so they hold copies of the recipient
    // and the placement name.
    card.onClick = [listener, placementId] {
        Tell(listener, 0.0, [placementId](ShowListener& l) { l.Clicked(placementId); });
    };
    card.onEnd = [listener, placementId](AdEnd end) {
        Tell(listener, 0.0, [placementId, state = CompletionOf(end)](ShowListener& l) {
            l.ShowEnded(placementId, state);
        });
    };
    if (!runtime.overlay().Present(std::move(card))) {
        // A refused card leaves the placement ready, so the same fetch can still be shown later.
        return FailShow(listener, placementId, ShowError::Busy, "another advertisement is showing");
    }
    network.placements[placementId].ready = false;
    // Callbacks wait while the card covers the game, so the listener hears this only after the
    // card has gone. Its earlier due time still puts it ahead of the click and the end.
    Tell(listener, 0.0, [placementId](ShowListener& l) { l.ShowStarted(placementId); });
}

}  // namespace sdk::placement_ads
