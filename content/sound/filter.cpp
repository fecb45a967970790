/*
 * Turns a cutoff and q into biquad coefficients and applies them one sample at a time. Set
 * replaces the coefficients but leaves the two delay values alone, so a sweep carries on from the
 * filter's current state. With type None, Process returns its input untouched.
 */
#include "content/sound/filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

void Biquad::Set(FilterType type, float cutoffHz, float q, int sampleRate) {
    type_ = type;
    if (type == FilterType::None) return;
    // The upper bound keeps w below pi: at 44100 Hz the cutoff stops at 19845 Hz.
    const float hz = std::clamp(cutoffHz, 20.0f, 0.45f * static_cast<float>(sampleRate));
    const float w = 2.0f * std::numbers::pi_v<float> * hz / static_cast<float>(sampleRate);
    const float cosw = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
    switch (type) {
        case FilterType::LowPass:
            b1 = 1.0f - cosw;
            b0 = b2 = b1 * 0.5f;
            break;
        case FilterType::HighPass:
            b1 = -(1.0f + cosw);
            b0 = b2 = -b1 * 0.5f;
            break;
        case FilterType::BandPass:
            b0 = alpha;
            b2 = -alpha;
            break;
        case FilterType::None:
            break;
    }
    // Dividing every coefficient by a0 here spares Process that division on each sample.
    const float a0 = 1.0f + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0f * cosw / a0;
    a2_ = (1.0f - alpha) / a0;
}

float Biquad::Process(float x) {
    if (type_ == FilterType::None) return x;
    // Transposed direct form II: stable under the retuning that sweeps do.
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace content
