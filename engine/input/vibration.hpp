#pragma once
// What the game asks of the devices' vibration motors: pulses of a strength
// for a time. The platform plays the latest pulse asked for in a frame, as a
// motor does: a newer pulse replaces one still running. The count and the
// latest pulse stay readable, so tests and reports can tell what was felt.
#include <optional>

namespace engine {

struct VibrationPulse {
    float strength = 1.0f;  // 0..1 of the motor's force
    float seconds = 0.1f;

    bool operator==(const VibrationPulse&) const = default;
};

class Vibration {
  public:
    void Pulse(const VibrationPulse& pulse);

    int count() const { return count_; }
    const std::optional<VibrationPulse>& latest() const { return latest_; }

    // The pulse asked for since the last call, for the platform to play.
    std::optional<VibrationPulse> TakePending();

  private:
    int count_ = 0;
    std::optional<VibrationPulse> latest_;
    std::optional<VibrationPulse> pending_;
};

}  // namespace engine
