#pragma once
// Sound sources: band-limited oscillators and deterministic white noise, so the
// same build always makes the same clips.
#include <cstdint>

namespace content {

enum class Wave : uint8_t { Sine, Triangle, Saw, Square, Noise };

// xorshift32: cheap, and the same sequence on every platform.
class Noise {
  public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
    float Uniform();  // 0..1
    float Next() { return Uniform() * 2.0f - 1.0f; }

  private:
    uint32_t state_;
};

class Oscillator {
  public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    // One sample at this frequency; saw and square are corrected with polyBLEP
    // so high notes do not alias into harsh tones.
    float Next(double frequencyHz, int sampleRate, Noise& noise);
    double phase() const { return phase_; }

  private:
    Wave wave_;
    double phase_;  // 0..1
};

}  // namespace content
