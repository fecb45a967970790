#pragma once
// Frame timing as game code reads it. The values belong to the running Engine.
#include <cstdint>

namespace engine {

struct TimeState {
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;  // a long stall counts as 1/3 s

    double timeScale = 1.0;
    double unscaledDeltaTime = 0.0;
    double deltaTime = 0.0;
    double time = 0.0;            // scaled seconds since start
    double unscaledTime = 0.0;    // real seconds since start
    double sceneStartTime = 0.0;  // `time` when the current scene started
    double fixedAccumulator = 0.0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

namespace Time {
// Scaled seconds of this frame; inside FixedUpdate, the fixed step.
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float scale);
float time();
float unscaledTime();
float timeSinceLevelLoad();
int frameCount();
}  // namespace Time

}  // namespace engine
