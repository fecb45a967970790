#pragma once
// Rain and snow as geometry around the camera: thin streaks or small flakes
// scattered through a box, drawn as ordinary alpha-blended triangles (no pass
// over the whole screen). The box holds two copies of one fall, stacked, so
// sliding it down by up to one fall height and back keeps it full.
#include "engine/render/mesh.hpp"

namespace content {

// The height of one fall; the mesh spans twice this from y = 0.
inline constexpr float kFallHeight_m = 14.0f;
// Where the box lies around the viewer, who stands at its foot, x = 0, z = 0,
// looking along +z.
inline constexpr float kFallHalfWidth_m = 16.0f;
inline constexpr float kFallBehind_m = 3.0f;
inline constexpr float kFallAhead_m = 40.0f;

engine::MeshData BuildRainMesh(int quality);
engine::MeshData BuildSnowMesh(int quality);

}  // namespace content
