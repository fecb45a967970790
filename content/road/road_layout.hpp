#pragma once
// Cross-section of the highway. Four lanes of 3.5 m centred on x = 0, so with
// two-way traffic the two lanes at x < 0 carry the oncoming cars and the
// double centre line splits the directions; with one-way traffic all four run
// forward. A hard shoulder each side, a steel guard rail on the right and the
// concrete central barrier on the left keep the car on the road.
#include <array>

namespace content::road {

inline constexpr float kChunkLength_m = 100.0f;  // along +z, from the chunk's origin
inline constexpr int kLaneCount = 4;
inline constexpr float kLaneWidth_m = 3.5f;
inline constexpr float kCarriagewayHalfWidth_m = kLaneCount * kLaneWidth_m * 0.5f;
inline constexpr float kShoulderWidth_m = 2.5f;
// Road-side faces of the guard rail (+x) and the central barrier (-x).
inline constexpr float kBarrierInnerX_m = kCarriagewayHalfWidth_m + kShoulderWidth_m;
inline constexpr float kBarrierHeight_m = 0.81f;
inline constexpr float kGuardRailHeight_m = 0.8f;

// Lane 0 is the leftmost.
constexpr float LaneCenterX(int lane) {
    return (static_cast<float>(lane) - (kLaneCount - 1) * 0.5f) * kLaneWidth_m;
}
constexpr std::array<float, kLaneCount> LaneCenters() {
    std::array<float, kLaneCount> x{};
    for (int i = 0; i < kLaneCount; ++i) x[i] = LaneCenterX(i);
    return x;
}

}  // namespace content::road
