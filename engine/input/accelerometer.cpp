#include "engine/input/accelerometer.hpp"

#include <cmath>
#include <utility>

namespace engine {

ScreenOrientation Accelerometer::orientation() const {
    if (reported_ != ScreenOrientation::Unknown) return reported_;
    return screen_.x >= screen_.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Accelerometer::Play(TiltScript script) {
    script_ = std::move(script);
    present_ = true;
}

void Accelerometer::Step(double unscaledTime, float seconds) {
    if (script_) latest_ = AccelerationForTilt(script_->TiltAt(unscaledTime), orientation());
    // Only the reading's direction counts, so the first one needs no special start.
    if (latest_)
        acceleration_ = glm::mix(*latest_, acceleration_, std::exp(-seconds / kSmoothing_s));
}

}  // namespace engine
