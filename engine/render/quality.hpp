#pragma once
// Quality levels 0 (low), 1 (medium) and 2 (high): what each one costs the GPU.
namespace engine {

struct QualityLevel {
    float renderScale;    // fraction of the output resolution the scene is drawn at
    int msaaSamples;      // 0 for none
    float particleScale;  // fraction of each particle system's counts and rates
};

// Clamps out-of-range levels to 0..2.
const QualityLevel& QualityFor(int level);
// The quality level of the current engine's Device, 2 when there is none.
int CurrentQualityLevel();

}  // namespace engine
