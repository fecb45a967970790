#pragma once
// The break between screens: the primary network's interstitial when one is
// loaded, otherwise the secondary network's non-rewarded advertisement (which
// shows only if that network has one ready). Nothing waits for it. None
// shows while a replay plays.
namespace game {

void ShowInterstitialOrFallback();

}  // namespace game
