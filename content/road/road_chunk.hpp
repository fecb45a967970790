#pragma once
#include "content/places/place.hpp"
#include "engine/render/mesh.hpp"

namespace content::road {

// One chunk of highway from z = 0 to z = kChunkLength_m, road surface at
// y = 0: lanes, markings, shoulders, guard rail, central barrier and verges.
// Its bounds along z are exactly the chunk length, which the road streaming
// reads to lay chunks end to end. The roadside is the stretch's place, or the
// blend from one place into the next, the ground moving smoothly along z.
engine::MeshData BuildRoadChunk(int quality, const RoadStretch& stretch = {});

}  // namespace content::road
