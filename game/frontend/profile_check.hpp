#pragma once
// A profile edited from outside (by hand, by another tool, a damaged copy) may hold values
// the game cannot use: a level, mode, count or size out of its range, a volume that is no
// number. Run once at launch, before any scene reads the profile: each such value is put
// back to a sound one, with one warning, and what the player earned is kept. The car keys
// are checked by their readers (car_profile.hpp), which know the cars and the palette.
namespace game {

void MendProfile();

}  // namespace game
