#include "content/sound/envelope.hpp"

#include <algorithm>
#include <cmath>

namespace content {
namespace {
// Never start at full level in one sample: that is a click.
constexpr float kMinAttack = 0.001f;
}  // namespace

float Adsr::Level(float t, float gate) const {
    const float a = std::max(attack, kMinAttack);
    const auto held = [&](float s) {
        if (s < a) return s / a;
        return sustain + (1.0f - sustain) * std::exp(-3.0f * (s - a) / std::max(decay, 1e-4f));
    };
    if (t < 0.0f) return 0.0f;
    if (t < gate) return held(t);
    const float x = (t - gate) / std::max(release, kMinAttack);
    if (x >= 1.0f) return 0.0f;
    return held(gate) * std::exp(-4.0f * x) * (1.0f - x);
}

}  // namespace content
