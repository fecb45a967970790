// A change of place along the road: the ground and the props of one place
// give way to the next one's without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "content/places/place.hpp"
#include "content/road/road_chunk.hpp"
#include "content/road/road_layout.hpp"
#include "content/scenery/scenery_layout.hpp"

namespace content {
namespace {

using road::kChunkLength_m;

// The ground's vertices (beyond the road's edge parts) at one end of a chunk.
std::vector<std::tuple<float, float, float, float, float>> GroundAt(const engine::MeshData& mesh,
                                                                    float z) {
    std::vector<std::tuple<float, float, float, float, float>> out;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const engine::Vec3& p = mesh.positions[i];
        if (std::fabs(p.z - z) > 1e-4f || std::fabs(p.x) < road::kBarrierInnerX_m + 0.79f) continue;
        const engine::Color& c = mesh.colors[i];
        auto round = [](float v) { return std::round(v * 1000.0f) / 1000.0f; };
        out.emplace_back(round(p.x), round(p.y), round(c.r), round(c.g), round(c.b));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

TEST(PlaceBlend, TheGroundStartsAsOnePlaceAndEndsAsTheNext) {
    for (Place to : {Place::Coast, Place::Desert, Place::Mountains, Place::City}) {
        const engine::MeshData from =
            road::BuildRoadChunk(1, RoadStretch::Plain(Place::Countryside));
        const engine::MeshData into = road::BuildRoadChunk(1, RoadStretch::Plain(to));
        const engine::MeshData first =
            road::BuildRoadChunk(1, {Place::Countryside, to, 0.0f, 0.5f});
        const engine::MeshData second =
            road::BuildRoadChunk(1, {Place::Countryside, to, 0.5f, 1.0f});
        EXPECT_EQ(GroundAt(first, 0.0f), GroundAt(from, 0.0f)) << PlaceName(to);
        EXPECT_EQ(GroundAt(first, kChunkLength_m), GroundAt(second, 0.0f)) << PlaceName(to);
        EXPECT_EQ(GroundAt(second, kChunkLength_m), GroundAt(into, kChunkLength_m))
            << PlaceName(to);
        EXPECT_NE(GroundAt(from, 0.0f), GroundAt(into, 0.0f)) << PlaceName(to);
        // Still exactly one chunk long, as the road streaming measures it.
        EXPECT_FLOAT_EQ(second.ComputeBounds().size.z, kChunkLength_m);
    }
}

// Across a blend each place's own props stand where its share of the road is.
TEST(PlaceBlend, OnePlacesPropsThinOutAsTheNextOnesThicken) {
    const RoadStretch blend{Place::Countryside, Place::Desert, 0.0f, 1.0f};
    std::map<SceneryMesh, std::pair<double, int>> zSum;
    for (int chunk = 0; chunk < 60; ++chunk) {
        for (const SceneryPlacement& p : PlaceScenery(11, chunk, 2, blend)) {
            auto& [sum, count] = zSum[p.mesh];
            sum += p.position.z;
            ++count;
        }
    }
    auto meanZ = [&](SceneryMesh m) { return zSum[m].first / std::max(1, zSum[m].second); };
    EXPECT_GT(meanZ(SceneryMesh::Cactus), 60.0);
    EXPECT_LT(meanZ(SceneryMesh::BroadTree), 40.0);
    EXPECT_EQ(zSum.count(SceneryMesh::SnowPine), 0u);
}

// The coast's sea lies right of the wall: only rocks stand in it.
TEST(PlaceBlend, NothingButRocksStandsInTheSea) {
    const float wall = road::kBarrierInnerX_m + 3.5f;  // past the markers and signs
    for (int chunk = 0; chunk < 40; ++chunk) {
        for (const SceneryPlacement& p :
             PlaceScenery(5, chunk, 2, RoadStretch::Plain(Place::Coast))) {
            if (p.position.x > wall && p.mesh != SceneryMesh::Gantry) {
                EXPECT_EQ(p.mesh, SceneryMesh::Rock) << "chunk " << chunk;
                EXPECT_LT(p.position.y, -2.0f);  // down at the sea
            }
        }
    }
}

TEST(PlaceBlend, NoStretchHasMorePropsThanAChunkHasSlots) {
    for (int quality = 0; quality <= 2; ++quality) {
        for (int from = 0; from < kPlaceCount; ++from) {
            for (int to = 0; to < kPlaceCount; ++to) {
                const RoadStretch s{static_cast<Place>(from), static_cast<Place>(to), 0.0f, 1.0f};
                for (int chunk = 0; chunk < 30; ++chunk) {
                    EXPECT_LE(PlaceScenery(3, chunk, quality, s).size(),
                              static_cast<size_t>(MostPropsPerChunk(quality)));
                }
            }
        }
    }
}

TEST(Place, NamesReadBack) {
    for (int p = 0; p < kPlaceCount; ++p) {
        EXPECT_EQ(PlaceNamed(PlaceName(static_cast<Place>(p))), static_cast<Place>(p));
    }
    EXPECT_FALSE(PlaceNamed("Coast"));
    EXPECT_FALSE(PlaceNamed(""));
}

}  // namespace
}  // namespace content
