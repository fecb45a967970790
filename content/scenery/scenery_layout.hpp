#pragma once
// Where the props of one road chunk stand, from a seed: the same seed and
// chunk index always give the same roadside.
#include <cstdint>
#include <vector>

#include "content/scenery/scenery_kit.hpp"
#include "engine/core/math.hpp"

namespace content {

struct SceneryPlacement {
    SceneryMesh mesh;
    engine::Vec3 position;  // chunk-local: z from 0 to the chunk length
    float yaw_deg;
    float scale;  // uniform
};

std::vector<SceneryPlacement> PlaceScenery(uint64_t seed, int chunkIndex, int quality);

}  // namespace content
