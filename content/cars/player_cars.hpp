#pragma once
// The ten cars the player can own, from the cheap hatchback (0) to the
// supercar (9); the index is the car index of the garage and the profile.
#include <span>

#include "content/cars/car_model.hpp"
#include "content/cars/car_shape.hpp"

namespace content {

inline constexpr int kPlayerCarCount = 10;

std::span<const CarShape> PlayerCarShapes();
// An index outside 0..9 builds car 0, the car every player owns.
CarModel BuildPlayerCar(int index, int quality);

}  // namespace content
