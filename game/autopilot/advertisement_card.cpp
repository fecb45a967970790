#include "game/autopilot/advertisement_card.hpp"

#include "sdk/ad_runtime.hpp"

namespace game {

bool HandleAdvertisementCard() {
    sdk::AdRuntime* ads = sdk::AdRuntime::Find();
    if (!ads || !ads->overlay().showing()) return false;
    if (ads->overlay().countdownDone()) ads->overlay().Close();
    return true;
}

}  // namespace game
