/*
 * Closes a showing overlay only once its countdown is done, either when a caller polls each frame
 * or through the viewer callback given to the runtime.
 */
#include "game/autopilot/advertisement_card.hpp"

#include "sdk/ad_runtime.hpp"

namespace game {
namespace {

void CloseOnceAllowed(sdk::AdOverlay& overlay) {
    if (overlay.countdownDone()) overlay.Close();
}

}  // namespace

bool HandleAdvertisementCard() {
    sdk::AdRuntime* ads = sdk::AdRuntime::Find();
    if (!ads || !ads->overlay().showing()) return false;
    CloseOnceAllowed(ads->overlay());
    return true;
}

void WatchAdvertisementsAsAPlayer() {
    sdk::AdRuntime::Current().SetViewer(CloseOnceAllowed);
}

}  // namespace game
