#pragma once
// Speed lines as geometry carried with the camera: thin streaks along the view
// axis in a hollow tube around it, clear of the middle of the picture, drawn
// as ordinary alpha-blended triangles (no pass over the screen). The tube
// holds three copies of one stretch, end to end, so sliding it back by up to
// one stretch and starting over keeps the view ahead full.
#include "engine/render/mesh.hpp"

namespace content {

// One stretch's length; the mesh spans three of them from z = 0.
inline constexpr float kSpeedLineStretch_m = 20.0f;

engine::MeshData BuildSpeedLinesMesh(int quality);

}  // namespace content
