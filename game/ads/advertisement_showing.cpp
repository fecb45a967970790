/*
 * Asks the ad runtime's overlay, and answers false when there is no runtime.
 */
#include "game/ads/advertisement_showing.hpp"

#include "sdk/ad_runtime.hpp"

namespace game {

bool AdvertisementShowing() {
    sdk::AdRuntime* ads = sdk::AdRuntime::Find();
    return ads && ads->overlay().showing();
}

}  // namespace game
