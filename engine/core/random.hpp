#pragma once
// Seedable randomness in two streams. The simulation's stream (traffic,
// pickups, spawn lanes: anything a run's outcome reads) is what the free
// functions draw from; looks (camera shake, colour drifts, sky choice) draw
// from Looks(), so a camera view or an effect never changes a run. Ranges
// follow the usual game-engine convention: integers exclude the upper bound,
// floats include it.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

// xoshiro128**: small, fast and identical on every platform, so a seed gives
// the same run on the desktop and on a phone.
class RandomStream {
  public:
    explicit RandomStream(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // 64 fresh bits, for seeding another stream.
    uint64_t NextSeed();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    // Uniform in 0..1, both ends included.
    float Value();
    Vec3 InsideUnitSphere();

  private:
    uint32_t s_[4];
};

namespace Random {

// Seeds both streams (the looks' from a value derived from the seed).
void InitState(uint64_t seed);
RandomStream& Simulation();
RandomStream& Looks();

// The simulation's stream.
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
float Value();
Vec3 InsideUnitSphere();
uint64_t NextSeed();

}  // namespace Random
}  // namespace engine
