#pragma once
#include "engine/render/mesh.hpp"

namespace content::road {

// One chunk of highway from z = 0 to z = kChunkLength_m, road surface at
// y = 0: lanes, markings, shoulders, guard rail, central barrier and verges.
// Its bounds along z are exactly the chunk length, which the road streaming
// reads to lay chunks end to end.
engine::MeshData BuildRoadChunk(int quality);

}  // namespace content::road
