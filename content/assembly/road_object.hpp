#pragma once
// Road chunks as scene objects: the chunk mesh on the root (its renderer's
// bounds give the chunk's length) and the roadside props as children on the
// near- and far-detail layers, every repeat sharing one mesh and material so
// the renderer draws them instanced.
#include <cstdint>

#include "engine/core/engine.hpp"

namespace content {

// Chunk `chunkIndex` of the world `seed`, its origin at the chunk's start
// (it runs along +z from there), under `parent` or as a root.
engine::GameObject& BuildRoadChunkObject(int chunkIndex, uint64_t seed, int quality,
                                         engine::GameObject* parent = nullptr);

}  // namespace content
