#pragma once
// A road tunnel through a mountain, in pieces a chunk long so a tunnel can run
// over any number of chunks: the lamp-lit shell over the road, the rock ridge
// above it, and the rock face with the way in. The face's hole is the shell's
// own outline and its rim the ridge's, so the pieces meet without a seam.
#include "engine/render/mesh.hpp"

namespace content {

// The inside faces of the tunnel's walls, clear of the road's edges.
inline constexpr float kTunnelWallX_m = 11.2f;
inline constexpr float kTunnelRoofY_m = 7.7f;
// Half the ridge's width at its foot, and its height over the road.
inline constexpr float kTunnelRidgeHalfWidth_m = 130.0f;
inline constexpr float kTunnelRidgeHeight_m = 46.0f;

// From z = 0 to the chunk length, seen from inside; its lamps are part of it.
engine::MeshData TunnelShell(int quality);
// The same length of rock over the shell, snow on its upper slopes.
engine::MeshData TunnelRidge();
// The face at z = 0, looking along -z (turned round, it closes the far end).
engine::MeshData TunnelMouth();

}  // namespace content
