/*
 * Tests the mesh builder, the mesh checker and the seeded random source. Solids of known volume
 * are built and measured with SignedVolume, which catches wrong winding, while FindMeshFault looks
 * at the structure of the same mesh. The checker is itself tested on copies of a good box with one
 * defect each, since the other tests rely on its empty result.
 */
#include "content/mesh/mesh_builder.hpp"

#include <gtest/gtest.h>

#include "content/mesh/mesh_check.hpp"
#include "content/mesh/seeded_random.hpp"

namespace content {
namespace {

// Closed solids measure their own volume: a face wound inward subtracts, so
// a wrong orientation anywhere shows up as a wrong figure.
TEST(MeshBuilder, ClosedSolidsFaceOutward) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*build)(MeshBuilder&);
        float volume;
        // A fraction of the volume, not an absolute error. The 64-sided cylinder holds about 6.273
        // instead of 6.2832, well within its 2 percent.
        float tolerance;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {2, 3, 4}, Color(1));
         },
         24.0f, 1e-4f},
        {"rotated box",
         [](MeshBuilder& b) {
             b.OrientedBox({0, 1, 0}, {2, 1, 1}, Yaw(37), Color(1));
         },
         2.0f, 1e-4f},
        {"cylinder",
         [](MeshBuilder& b) {
             b.Frustum({0, 0, 0}, {1, 0, 0}, 1.0f, 1.0f, 2.0f, 64, Color(1));
         },
         6.2832f, 0.02f},
        {"cone down -z",
         [](MeshBuilder& b) {
             b.Frustum({0, 0, 0}, {0, 0, -1}, 1.0f, 0.0f, 3.0f, 64, Color(1));
         },
         3.1416f, 0.01f},
        {"ellipsoid",
         [](MeshBuilder& b) {
             // The exact volume is 4/3 · pi · 1 · 2 · 1. Flat facets between points on the surface
             // cut inside the curve, so this case gets the widest tolerance.
             b.Ellipsoid({0, 0, 0}, {1, 2, 1}, 24, 32, Color(1));
         },
         8.3776f, 0.1f},
        {"extruded triangle",
         [](MeshBuilder& b) {
             const Vec2 tri[] = {{0, 0}, {2, 0}, {0, 2}};
             b.ExtrudeXY(tri, 1.0f, 0.0f, Color(1), Color(1));
         },
         2.0f, 1e-4f},
        {"mirrored append",
         [](MeshBuilder& b) {
             MeshBuilder box;
             box.Box({0, 0, 0}, {1, 1, 1}, Color(1));
             // A negative scale on one axis turns the winding inside out. Append has to reverse
             // the triangles to make up for it, or the volume would come out as -2.
             b.Append(box.Mesh(), Placement({0, 0, 0}, Quat(1, 0, 0, 0), {-2, 1, 1}));
         },
         2.0f, 1e-4f},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.build(b);
        EXPECT_EQ(FindMeshFault(b.Mesh()), "") << c.name;
        EXPECT_NEAR(SignedVolume(b.Mesh()), c.volume, c.volume * c.tolerance) << c.name;
    }
}

TEST(MeshBuilder, DropsCollapsedFaces) {
    MeshBuilder b;
    // Three points on one line enclose no area, so nothing is added.
    b.Triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, Color(1));
    // The first two corners coincide, so one half of the quad collapses and only the other half is
    // kept.
    b.Quad({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, Color(1));
    EXPECT_EQ(b.TriangleCount(), 1u);
}

TEST(MeshCheck, ReportsBrokenMeshes) {
    MeshBuilder b;
    b.Box({0, 0, 0}, {1, 1, 1}, Color(1));
    const engine::MeshData good = b.Take();
    engine::MeshData outOfRange = good;
    // The vertex count is one past the last valid index.
    outOfRange.indices.back() = static_cast<uint32_t>(good.positions.size());
    engine::MeshData flipped = good;
    // Swapping two corners reverses one triangle while the stored normals still point the old way.
    std::swap(flipped.indices[0], flipped.indices[1]);
    engine::MeshData badNormal = good;
    badNormal.normals[0] *= 2.0f;
    engine::MeshData ragged = good;
    ragged.indices.pop_back();
    EXPECT_EQ(FindMeshFault(good), "");
    EXPECT_NE(FindMeshFault(outOfRange), "");
    EXPECT_NE(FindMeshFault(flipped), "");
    EXPECT_NE(FindMeshFault(badNormal), "");
    EXPECT_NE(FindMeshFault(ragged), "");
}

TEST(SeededRandom, SameSeedSameSequenceAndRangesHold) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(100, 300);
        EXPECT_EQ(x, b.Range(100, 300));
        EXPECT_GE(x, 100);
        EXPECT_LT(x, 300);
        // The |= operator does not short-circuit, so c draws a number on each pass and stays in
        // step with a and b.
        differs |= x != c.Range(100, 300);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace content
