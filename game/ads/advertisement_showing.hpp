#pragma once
// Whether an advertisement covers the screen. On a phone the game is suspended
// behind a full-screen advertisement; the stand-in networks draw theirs over a
// running game, so what must stand still behind one asks here.
#include <optional>

namespace game {

bool AdvertisementShowing();
// While a replay plays, the answer is what its recording saw; nullopt ends that.
void ReplayAdvertisementShowing(std::optional<bool> showing);
// Whether a replay plays now: its viewer is shown none of the advertisements
// the replayed run asked for.
bool ReplayPlaying();

}  // namespace game
