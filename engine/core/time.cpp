/*
 * Copies out the timing values of the current Engine, held there as doubles, and narrows them to
 * float or int for game code.
 */
#include "engine/core/time.hpp"

#include "engine/core/engine.hpp"

namespace engine::Time {
namespace {
const TimeState& State() {
    return Engine::Current().time();
}
}  // namespace

float deltaTime() {
    const TimeState& t = State();
    // The flag lets code called from FixedUpdate and from Update share one call.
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
    Engine::Current().time().timeScale = scale < 0.0f ? 0.0f : scale;
}
float time() {
    return static_cast<float>(State().time);
}
float unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float timeSinceLevelLoad() {
    // Subtracting as doubles before narrowing keeps small differences exact late in a long
    // session.
    return static_cast<float>(State().time - State().sceneStartTime);
}
int frameCount() {
    return static_cast<int>(State().frameCount);
}

}  // namespace engine::Time
