#pragma once
// Whether an advertisement covers the screen. On a phone the game is suspended
// behind a full-screen advertisement; the stand-in networks draw theirs over a
// running game, so what must stand still behind one asks here.
namespace game {

bool AdvertisementShowing();

}  // namespace game
