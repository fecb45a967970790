/*
 * Reads and sets the clock of the current Engine, converting its double-precision values to the
 * float and int that game code receives.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"

namespace engine::Time {
namespace {
const TimeState& State() {
    return Engine::Current().time();
}
}  // namespace

float deltaTime() {
    const TimeState& t = State();
    return static_cast<float>(t.inFixedStep ? TimeState::kFixedDeltaTime : t.deltaTime);
}
float unscaledDeltaTime() {
    return static_cast<float>(State().unscaledDeltaTime);
}
float fixedDeltaTime() {
    return static_cast<float>(TimeState::kFixedDeltaTime);
}
float timeScale() {
    return static_cast<float>(State().timeScale);
}
void SetTimeScale(float scale) {
    if (std::isnan(scale)) return;  // it would stop every scaled clock for good
    // std::clamp would pass a NaN through; -1 becomes 0 and 1e30 becomes 100.
    Engine::Current().time().timeScale =
        std::clamp(static_cast<double>(scale), 0.0, TimeState::kMaxTimeScale);
}
float time() {
    return static_cast<float>(State().time);
}
float unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float timeSinceLevelLoad() {
    // Subtracting as doubles keeps short spans precise after hours of play, where floats would
    // round both times first.
    return static_cast<float>(State().time - State().sceneStartTime);
}
int frameCount() {
    return static_cast<int>(State().frameCount);
}

}  // namespace engine::Time
