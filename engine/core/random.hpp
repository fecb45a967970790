#pragma once
// The one seedable random service. Ranges follow the usual game-engine
// convention: integers exclude the upper bound, floats include it.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine::Random {

void InitState(uint64_t seed);
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
// Uniform in 0..1, both ends included.
float Value();
Vec3 InsideUnitSphere();

}  // namespace engine::Random
