#pragma once
// The desert's heat shimmer as geometry, not a pass over the screen: a band
// of translucent patches lying just over the road far ahead, where a hot road
// seems to mirror the sky. Drawn only at the top quality level.
#include "engine/render/mesh.hpp"

namespace content {

// How far ahead of the viewer the band begins and ends, across the carriageway.
inline constexpr float kShimmerFrom_m = 35.0f;
inline constexpr float kShimmerTo_m = 210.0f;
// The lowest quality level that draws it.
inline constexpr int kShimmerQuality = 2;

// Patches in rows across the road, each with its own share of the glare in
// its alpha, softer towards the band's near and far ends.
engine::MeshData BuildShimmerMesh();

}  // namespace content
