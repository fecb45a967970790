/*
 * Draws numbers from one generator shared by all callers. Each draw advances the same state, so
 * results depend on the seed and on the order of calls; until InitState is called the seed is 0.
 */
#include "engine/core/random.hpp"

namespace engine::Random {
namespace {

// xoshiro128** : small, fast and identical on every platform, so a seed gives
// the same run on the desktop and on a phone.
struct Xoshiro128 {
    uint32_t s[4];

    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    void Seed(uint64_t seed) {
        // splitmix64 spreads any seed, 0 included, over the whole state.
        for (int i = 0; i < 4; i += 2) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            s[i] = static_cast<uint32_t>(z);
            s[i + 1] = static_cast<uint32_t>(z >> 32);
        }
    }

    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

Xoshiro128& Generator() {
    static Xoshiro128 generator = [] {
        Xoshiro128 g{};
        g.Seed(0);
        return g;
    }();
    return generator;
}

}  // namespace

void InitState(uint64_t seed) {
    Generator().Seed(seed);
}

int Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Computed in 64 bits because the span can exceed int: INT_MIN to INT_MAX gives 4294967295.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Range(3, 6) has span 3; a draw of 10 leaves remainder 1 and returns 4.
    return static_cast<int>(minInclusive + static_cast<int64_t>(Generator().Next() % span));
}

float Value() {
    // The top 24 bits fit a float exactly, and the largest, 0xFFFFFF, divides to exactly 1.
    return static_cast<float>(Generator().Next() >> 8) / static_cast<float>(0xFFFFFF);
}

float Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the cube's corners are rejected, which keeps the distribution even; about 52%
        // of tries succeed.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine::Random
