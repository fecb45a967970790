#include "content/road/road_chunk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/mesh/mesh_check.hpp"
#include "content/road/road_layout.hpp"

namespace content {
namespace {

using road::kChunkLength_m;

TEST(RoadChunk, LengthFromBoundsIsTheChunkLength) {
    for (int quality = 0; quality <= 2; ++quality) {
        const engine::MeshData chunk = road::BuildRoadChunk(quality);
        EXPECT_EQ(FindMeshFault(chunk), "");
        const engine::Bounds b = chunk.ComputeBounds();
        EXPECT_FLOAT_EQ(b.size.z, kChunkLength_m);
        EXPECT_FLOAT_EQ(b.min().z, 0.0f);
    }
}

// Lane centres sit halfway between the painted lines the mesh actually has.
TEST(RoadChunk, LaneCentresAgreeWithTheMarkings) {
    const engine::MeshData chunk = road::BuildRoadChunk(2);
    std::set<float> lineX;
    for (size_t t = 0; t < chunk.indices.size(); t += 3) {
        const engine::Vec3& a = chunk.positions[chunk.indices[t]];
        const engine::Vec3& b = chunk.positions[chunk.indices[t + 1]];
        const engine::Vec3& c = chunk.positions[chunk.indices[t + 2]];
        // Paint is the only thing lifted just above the asphalt.
        const bool painted = std::fabs(a.y - 0.01f) < 1e-4f && a.y == b.y && a.y == c.y;
        if (!painted) continue;
        const float lo = std::min({a.x, b.x, c.x});
        const float hi = std::max({a.x, b.x, c.x});
        lineX.insert(std::round((lo + hi) * 0.5f * 100.0f) / 100.0f);
    }
    // The double centre line counts as one divider.
    std::vector<float> dividers;
    for (float x : lineX) {
        if (!dividers.empty() && x - dividers.back() < 0.5f) {
            dividers.back() = (dividers.back() + x) * 0.5f;
        } else {
            dividers.push_back(x);
        }
    }
    ASSERT_EQ(dividers.size(), static_cast<size_t>(road::kLaneCount + 1));
    const auto lanes = road::LaneCenters();
    for (int i = 0; i < road::kLaneCount; ++i) {
        EXPECT_NEAR(lanes[i], (dividers[i] + dividers[i + 1]) * 0.5f, 0.16f) << "lane " << i;
        EXPECT_NEAR(dividers[i + 1] - dividers[i], road::kLaneWidth_m, 0.3f) << "lane " << i;
    }
    // Two-way traffic turns cars round in lanes at x <= 0: half the lanes.
    EXPECT_EQ(std::count_if(lanes.begin(), lanes.end(), [](float x) { return x <= 0.0f; }),
              road::kLaneCount / 2);
}

}  // namespace
}  // namespace content
