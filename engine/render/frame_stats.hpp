#pragma once
// What the renderer drew in its last frame, for benchmarks and tests.
namespace engine {

struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;
    int instances = 0;  // mesh renderers drawn, over all cameras
    int triangles = 0;
    int particles = 0;
    int trailSegments = 0;
};

}  // namespace engine
