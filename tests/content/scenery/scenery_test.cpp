/*
 * Checks the scenery kit's meshes and the layout that places them along a chunk. PlaceScenery
 * takes a seed, a chunk index and a quality, and the tests require its result to depend on nothing
 * else, to thin out at low quality and to keep clear of the road.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/mesh/mesh_check.hpp"
#include "content/road/road_layout.hpp"
#include "content/scenery/scenery_layout.hpp"

namespace content {
namespace {

using road::kChunkLength_m;

TEST(Scenery, KitMeshesAreValid) {
    for (int quality = 0; quality <= 2; ++quality) {
        const SceneryKit kit = BuildSceneryKit(quality);
        for (int i = 0; i < kSceneryMeshCount; ++i) {
            EXPECT_EQ(FindMeshFault(kit.meshes[i]), "") << "mesh " << i << " quality " << quality;
        }
    }
}

TEST(Scenery, PlacementIsDeterministicPerSeedAndChunk) {
    auto same = [](const std::vector<SceneryPlacement>& a, const std::vector<SceneryPlacement>& b) {
        // The sizes are compared first because std::equal, given only b's start, would read past
        // the end of a shorter b.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](const auto& p, const auto& q) {
                   return p.mesh == q.mesh && p.position == q.position && p.yaw_deg == q.yaw_deg &&
                          p.scale == q.scale;
               });
    };
    EXPECT_TRUE(same(PlaceScenery(7, 3, 2), PlaceScenery(7, 3, 2)));
    EXPECT_FALSE(same(PlaceScenery(7, 3, 2), PlaceScenery(8, 3, 2)));
    EXPECT_FALSE(same(PlaceScenery(7, 3, 2), PlaceScenery(7, 4, 2)));
    EXPECT_LT(PlaceScenery(7, 3, 0).size(), PlaceScenery(7, 3, 2).size());
}

// Nothing but the gantry (which spans it) stands on the road, and every prop
// belongs to its own chunk's length.
TEST(Scenery, PropsStayOffTheCarriageway) {
    for (int chunk = 0; chunk < 40; ++chunk) {
        for (const SceneryPlacement& p : PlaceScenery(1234, chunk, 2)) {
            EXPECT_GE(p.position.z, 0.0f);
            // The end is excluded, so a prop exactly at the chunk length would belong to the next
            // chunk.
            EXPECT_LT(p.position.z, kChunkLength_m);
            // Skipped only after the z checks, so a gantry must still lie within its chunk.
            if (p.mesh == SceneryMesh::Gantry) continue;
            EXPECT_GT(std::fabs(p.position.x), road::kBarrierInnerX_m)
                << "mesh " << static_cast<int>(p.mesh) << " in chunk " << chunk;
        }
    }
}

}  // namespace
}  // namespace content
