/*
 * Turns a 128-bit state into integers, floats and points, every draw going through NextU32. The
 * free functions share one static stream, so each call shifts the results of all later ones.
 * InitState restarts both streams.
 */
#include "engine/core/random.hpp"

namespace engine {
namespace {

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Keeps the looks' stream from echoing the simulation's for the same seed.
constexpr uint64_t kLooksSalt = 0x6C6F6F6B73ull;

}  // namespace

void RandomStream::Seed(uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the whole state.
    for (int i = 0; i < 4; i += 2) {
        // Each pass yields 64 bits, which fill two of the four state words.
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        s_[i] = static_cast<uint32_t>(z);
        s_[i + 1] = static_cast<uint32_t>(z >> 32);
    }
}

uint32_t RandomStream::NextU32() {
    // Read before the state is stirred below, so the first output comes from the seeded words
    // themselves.
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

uint64_t RandomStream::NextSeed() {
    // Drawn in its own statement so that the high half surely comes first.
    const uint64_t high = NextU32();
    return (high << 32) | NextU32();
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the full int range would overflow. For Range(3, 7) the span is 4,
    // and a draw of 10 gives 3 + 2 = 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU32() % span));
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly; all ones gives 1.0.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Corners of the cube are rejected and redrawn, so the number of draws used varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

namespace Random {

RandomStream& Simulation() {
    static RandomStream stream(0);
    return stream;
}

RandomStream& Looks() {
    static RandomStream stream(kLooksSalt);
    return stream;
}

void InitState(uint64_t seed) {
    Simulation().Seed(seed);
    // Seed 0 gives the salt alone, the state Looks() starts with.
    Looks().Seed(seed ^ kLooksSalt);
}

int Range(int minInclusive, int maxExclusive) {
    return Simulation().Range(minInclusive, maxExclusive);
}
float Range(float minInclusive, float maxInclusive) {
    return Simulation().Range(minInclusive, maxInclusive);
}
float Value() {
    return Simulation().Value();
}
Vec3 InsideUnitSphere() {
    return Simulation().InsideUnitSphere();
}
uint64_t NextSeed() {
    return Simulation().NextSeed();
}

}  // namespace Random
}  // namespace engine
