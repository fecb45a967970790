#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/mesh/mesh_check.hpp"
#include "content/road/road_layout.hpp"
#include "content/scenery/scenery_layout.hpp"
#include "content/scenery/tunnel_kit.hpp"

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

RoadStretch Tunnel(bool opens, bool closes) {
    RoadStretch s = RoadStretch::Plain(Place::Mountains);
    s.tunnel = {true, opens, closes};
    return s;
}

size_t CountOf(const std::vector<SceneryPlacement>& props, SceneryMesh mesh) {
    return static_cast<size_t>(std::ranges::count(props, mesh, &SceneryPlacement::mesh));
}

// A tunnel chunk holds its shell and the rock over it, the face where it opens
// (at its start, looking back down the road) and where it closes (at its end,
// turned round), and nothing else: no lamp post through the roof, no tree in the rock.
TEST(Scenery, ATunnelChunkHoldsItsPiecesAndNothingElse) {
    struct Case {
        bool opens, closes;
        std::vector<float> mouthZ;
    };
    const Case cases[] = {{false, false, {}},
                          {true, false, {0.0f}},
                          {false, true, {kChunkLength_m}},
                          {true, true, {0.0f, kChunkLength_m}}};
    for (const Case& c : cases) {
        const std::vector<SceneryPlacement> props =
            PlaceScenery(99, 12, 2, Tunnel(c.opens, c.closes));
        EXPECT_EQ(CountOf(props, SceneryMesh::TunnelShell), 1u);
        EXPECT_EQ(CountOf(props, SceneryMesh::TunnelRidge), 1u);
        std::vector<float> mouths;
        for (const SceneryPlacement& p : props) {
            if (p.mesh != SceneryMesh::TunnelMouth) continue;
            mouths.push_back(p.position.z);
            EXPECT_FLOAT_EQ(p.yaw_deg, p.position.z > 0.0f ? 180.0f : 0.0f);
        }
        EXPECT_EQ(mouths, c.mouthZ);
        EXPECT_EQ(props.size(), 2 + c.mouthZ.size());
    }
    // The same chunk in the open stands its lamps and trees.
    EXPECT_EQ(CountOf(PlaceScenery(99, 12, 2, RoadStretch::Plain(Place::Mountains)),
                      SceneryMesh::TunnelShell),
              0u);
    EXPECT_GT(CountOf(PlaceScenery(99, 12, 2, RoadStretch::Plain(Place::Mountains)),
                      SceneryMesh::LampPost),
              0u);
}

// The face's hole is the shell's outline and its rim the ridge's, so the
// pieces meet without a gap; the walls stand clear of the road's edges and
// the roof over the tallest traffic.
TEST(Scenery, TheTunnelsPiecesMeetAtTheMouthAndClearTheRoad) {
    const SceneryKit kit = BuildSceneryKit(2);
    const engine::MeshData& mouth = kit[SceneryMesh::TunnelMouth];
    auto onTheFace = [&mouth](const engine::Vec3& p) {
        return std::ranges::any_of(
            mouth.positions, [&p](const engine::Vec3& q) { return glm::distance(p, q) < 1e-4f; });
    };
    for (SceneryMesh piece : {SceneryMesh::TunnelShell, SceneryMesh::TunnelRidge}) {
        int atTheMouth = 0;
        for (const engine::Vec3& p : kit[piece].positions) {
            if (p.z != 0.0f) continue;
            ++atTheMouth;
            EXPECT_TRUE(onTheFace(p))
                << "piece " << static_cast<int>(piece) << " at (" << p.x << ", " << p.y << ")";
        }
        EXPECT_GT(atTheMouth, 10);
    }
    for (const engine::Vec3& p : kit[SceneryMesh::TunnelShell].positions) {
        if (p.y < 4.5f) {
            EXPECT_GT(std::fabs(p.x), road::kBarrierInnerX_m + 1.0f) << p.y;
        }
        if (std::fabs(p.x) < road::kCarriagewayHalfWidth_m) {
            EXPECT_GT(p.y, 5.5f);
        }
    }
}

// Every building that lights up at night stands its panes where it stands.
TEST(Scenery, LitWindowsStandWithTheirBuildings) {
    int buildings = 0;
    for (int chunk = 0; chunk < 30; ++chunk) {
        const std::vector<SceneryPlacement> props =
            PlaceScenery(5, chunk, 2, RoadStretch::Plain(Place::City));
        for (size_t i = 0; i < props.size(); ++i) {
            const SceneryMesh windows = WindowsOf(props[i].mesh);
            if (windows == props[i].mesh) continue;
            ++buildings;
            ASSERT_LT(i + 1, props.size());
            EXPECT_EQ(props[i + 1].mesh, windows);
            EXPECT_EQ(props[i + 1].position, props[i].position);
            EXPECT_EQ(props[i + 1].yaw_deg, props[i].yaw_deg);
            EXPECT_EQ(props[i + 1].scale, props[i].scale);
        }
    }
    EXPECT_GT(buildings, 30);
    EXPECT_EQ(LightOf(SceneryMesh::SkyscraperWindows), ScenerySource::Windows);
}

}  // namespace
}  // namespace content
