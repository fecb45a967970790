/*
 * Answers from the replayed value while one is set, otherwise from the ad runtime's overlay; with
 * no runtime, nothing counts as showing.
 */
#include "game/ads/advertisement_showing.hpp"

#include "sdk/ad_runtime.hpp"

namespace game {

namespace {
std::optional<bool> replayed;
}  // namespace

void ReplayAdvertisementShowing(std::optional<bool> showing) {
    replayed = showing;
}

bool ReplayPlaying() {
    return replayed.has_value();
}

bool AdvertisementShowing() {
    if (replayed) return *replayed;
    sdk::AdRuntime* ads = sdk::AdRuntime::Find();
    return ads && ads->overlay().showing();
}

}  // namespace game
