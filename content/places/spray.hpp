#pragma once
// The spray a car throws up from a wet road: soft translucent puffs behind
// each rear wheel, growing and thinning as they trail back, seen from behind
// and ahead alike. Built for a car 1.8 m wide whose tail is at z = 0, facing
// +z; the game stretches it to each car's width and speed.
#include "engine/render/mesh.hpp"

namespace content {

inline constexpr float kSprayCarWidth_m = 1.8f;
inline constexpr float kSprayLength_m = 1.8f;

engine::MeshData BuildSprayMesh();

}  // namespace content
