#pragma once
// A raindrop on glass, one unit across: a clear bead, darker at its rim where
// it bends the light, seen from the side the driver sits (it faces -z).
#include "engine/render/mesh.hpp"

namespace content {

engine::MeshData BuildRaindropMesh();

}  // namespace content
