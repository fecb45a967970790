/*
 * Makes sound one sample at a time: Oscillator::Next reads its waveform at the current phase and
 * then moves the phase on by frequency over sample rate, while Noise yields a repeatable random
 * sequence.
 */
#include "content/sound/oscillator.hpp"

#include <cmath>
#include <numbers>

namespace content {
namespace {

// The band-limited step correction around a discontinuity at phase 0.
double PolyBlep(double t, double dt) {
    // At t = 0 this gives -1, so the saw starts at -1 + 1 = 0, halfway through its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Noise::Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

float Oscillator::Next(double frequencyHz, int sampleRate, Noise& noise) {
    const double dt = std::fabs(frequencyHz) / sampleRate;
    const double t = phase_;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Triangle:
            value = 1.0 - 4.0 * std::fabs(t - 0.5);
            break;
        case Wave::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Square:
            // Corrects two edges: the rise at phase 0 and the fall at 0.5.
            value =
                (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
            break;
        case Wave::Noise:
            value = noise.Next();
            break;
    }
    phase_ += dt;
    // Keeps the phase in 0..1, even when dt exceeds 1.
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

}  // namespace content
