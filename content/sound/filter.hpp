#pragma once
// A second-order filter (the usual cookbook biquads), retuned as often as the
// caller likes for sweeps.
#include <cstdint>

namespace content {

enum class FilterType : uint8_t { None, LowPass, HighPass, BandPass };

class Biquad {
  public:
    // Cutoff is kept inside 20 Hz..0.45 of the sample rate; q of 0.707 is flat.
    void Set(FilterType type, float cutoffHz, float q, int sampleRate);
    float Process(float x);

  private:
    FilterType type_ = FilterType::None;
    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float z1_ = 0.0f, z2_ = 0.0f;
};

}  // namespace content
