#pragma once
// Where the props of one road chunk stand, from a seed: the same seed and
// chunk index always give the same roadside.
#include <cstdint>
#include <vector>

#include "content/places/place.hpp"
#include "content/scenery/scenery_kit.hpp"
#include "engine/core/math.hpp"

namespace content {

struct SceneryPlacement {
    SceneryMesh mesh;
    engine::Vec3 position;  // chunk-local: z from 0 to the chunk length
    float yaw_deg;
    float scale;  // uniform
};

// The props of chunk `chunkIndex` of the world `seed` on one stretch of road:
// its place's, or across a blend, each place's where its share of the road is.
std::vector<SceneryPlacement> PlaceScenery(uint64_t seed, int chunkIndex, int quality,
                                           const RoadStretch& stretch = {});
// Where the lights of a chunk's street lamps hang, chunk-local (every chunk has them).
std::vector<engine::Vec3> StreetLampLights();
// No chunk at this quality, on any stretch, has more props than this.
int MostPropsPerChunk(int quality);

}  // namespace content
