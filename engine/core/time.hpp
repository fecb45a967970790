#pragma once
// Frame timing as game code reads it. The values belong to the running Engine.
#include <cstdint>

namespace engine {

struct TimeState {
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;  // a long stall counts as 1/3 s
    // A scale from designer data (a slow-motion factor of 1e30) must not outrun the steps.
    static constexpr double kMaxTimeScale = 100.0;
    // A frame that is owed more steps than this (a second of game time) drops the rest, so a
    // frame never costs more than it can give back and the loop cannot fall behind for good.
    static constexpr int kMaxFixedStepsPerFrame = 50;

    double timeScale = 1.0;
    double unscaledDeltaTime = 0.0;
    double deltaTime = 0.0;
    double time = 0.0;            // scaled seconds since start
    double unscaledTime = 0.0;    // real seconds since start
    double coveredTime = 0.0;     // of those, the seconds another screen covered the game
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
// Kept within 0 .. kMaxTimeScale; a NaN leaves the scale as it was.
void SetTimeScale(float scale);
float time();
float unscaledTime();
float timeSinceLevelLoad();
int frameCount();
}  // namespace Time

}  // namespace engine
