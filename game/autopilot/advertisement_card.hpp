#pragma once
// What both autopilots do with an advertisement card over the game: wait out
// its countdown and close it, as a player would.
namespace game {

// Closes the advertisement card on screen once its countdown has run; true
// while a card is up (nothing else should be pressed then).
bool HandleAdvertisementCard();

// The game stands still behind a card, autopilots included, so the closing is
// left to the ad networks' viewer for the launch.
void WatchAdvertisementsAsAPlayer();

}  // namespace game
