#pragma once
// Road chunks as scene objects: the chunk mesh on the root (its renderer's
// bounds give the chunk's length) and the roadside props as children on the
// near- and far-detail layers, every repeat sharing one mesh and material so
// the renderer draws them instanced.
#include <cstdint>

#include "content/places/place.hpp"
#include "engine/core/engine.hpp"

namespace content {

// Chunk `chunkIndex` of the world `seed` on `stretch`, its origin at the
// chunk's start (it runs along +z from there), under `parent` or as a root.
// It holds enough prop slots for any stretch, so it can be dressed again.
engine::GameObject& BuildRoadChunkObject(int chunkIndex, uint64_t seed, int quality,
                                         engine::GameObject* parent = nullptr,
                                         const RoadStretch& stretch = {});

// Dresses a chunk built above as chunk `chunkIndex` on `stretch`: its road
// mesh and its props change; nothing is created or destroyed, and the props
// a stretch does not need are switched off.
void DressRoadChunkObject(engine::GameObject& chunk, int chunkIndex, uint64_t seed, int quality,
                          const RoadStretch& stretch);

}  // namespace content
