#pragma once
// The pickups of the gameplay scene: one template per kind, copied as often as
// assets/data/pickups.toml says, spread over the lanes ahead of the camera.
#include "game/scenes/gameplay_settings.hpp"

namespace game {

class PickupPooling;

PickupPooling& BuildGameplayPickups(const GameplaySettings& settings);

}  // namespace game
