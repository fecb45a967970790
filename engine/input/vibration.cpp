/*
 * Keeps each pulse within range, then records it as both the latest and the pending one; taking
 * the pending pulse empties it.
 */
#include "engine/input/vibration.hpp"

#include <algorithm>
#include <utility>

namespace engine {

void Vibration::Pulse(const VibrationPulse& pulse) {
    const VibrationPulse kept{std::clamp(pulse.strength, 0.0f, 1.0f),
                              std::max(pulse.seconds, 0.0f)};
    ++count_;
    latest_ = kept;
    pending_ = kept;
}

std::optional<VibrationPulse> Vibration::TakePending() {
    return std::exchange(pending_, std::nullopt);
}

}  // namespace engine
