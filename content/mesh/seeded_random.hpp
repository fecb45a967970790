#pragma once
// A small deterministic generator for content, separate from the game's
// random service so building scenery never disturbs (or depends on) play.
#include <cstdint>

namespace content {

class SeededRandom {
  public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}
    // Seed derived from several values, e.g. (world seed, chunk index).
    static uint64_t Mix(uint64_t a, uint64_t b) { return Next(a ^ (b * 0x9E3779B97F4A7C15ull)); }

    uint64_t Bits() {
        state_ += 0x9E3779B97F4A7C15ull;
        return Next(state_);
    }
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(Bits() >> 40) / static_cast<float>(1 << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // Uniform in [lo, hi), hi exclusive.
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Bits() % static_cast<uint64_t>(hi - lo));
    }
    bool Chance(float probability) { return Value() < probability; }
    float Sign() { return Chance(0.5f) ? -1.0f : 1.0f; }

  private:
    // splitmix64 finaliser
    static uint64_t Next(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

}  // namespace content
