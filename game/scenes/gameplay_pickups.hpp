#pragma once
// The pickups of the gameplay scene: one template per kind, copied as often as
// assets/data/pickups.toml says, spread over the lanes ahead of the camera.
#include "game/scenes/gameplay_settings.hpp"

namespace game {

class PickupPooling;

PickupPooling& BuildGameplayPickups(const GameplaySettings& settings);
// The stars of the star levels, a pool of their own that stays inactive until
// the level shows it (assets/data/pickups.toml's [challenge] stars).
PickupPooling& BuildStarPickups(const GameplaySettings& settings);

}  // namespace game
