#include "content/road/road_chunk.hpp"

#include <algorithm>
#include <cmath>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"
#include "content/road/road_layout.hpp"
#include "content/road/roadside.hpp"

namespace content::road {
namespace {

using engine::Color;

constexpr Color kAsphalt = Hex(0x3A3E45);
constexpr Color kShoulder = Hex(0x4A4D52);
constexpr Color kLine = Hex(0xF2F2EE);
constexpr Color kConcrete = Hex(0xD6D3CB);
constexpr Color kRailLight = Hex(0xD5DAE0);
constexpr Color kRailDark = Hex(0x9AA2AC);
constexpr Color kPost = Hex(0x7D858F);
constexpr Color kSeaWall = Hex(0xCFC8B8);
constexpr Color kSeaWallTop = Hex(0xE4DFD3);

// Surfaces are cut into pieces along z so per-vertex fog and lighting stay smooth.
constexpr int kSurfacePieces = 4;
// Raises the paint above the asphalt so the two surfaces do not share a plane and flicker in the
// depth test.
constexpr float kMarkingLift_m = 0.01f;
constexpr float kDashLength_m = 4.5f;
constexpr float kDashPeriod_m = 12.5f;  // divides the chunk length, so dashes line up across chunks
// Indexed by quality, giving 8, 12 or 16 posts in a 100 m chunk.
constexpr float kPostSpacing_m[] = {12.5f, 8.33f, 6.25f};

// Height y0 belongs to edge x0 and y1 to x1, so a strip can slope sideways. The winding faces up
// only while x0 < x1 and z0 < z1; swapping either pair turns the strip over.
void Strip(MeshBuilder& b, float x0, float x1, float y0, float y1, float z0, float z1,
           const Color& c) {
    b.Quad({x0, y0, z0}, {x0, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, c);
}

void Surface(MeshBuilder& b, float x0, float x1, float y0, float y1, const Color& c) {
    const float piece = kChunkLength_m / kSurfacePieces;
    for (int i = 0; i < kSurfacePieces; ++i) {
        Strip(b, x0, x1, y0, y1, piece * i, piece * (i + 1), c);
    }
}

void Line(MeshBuilder& b, float centerX, float width) {
    Surface(b, centerX - width * 0.5f, centerX + width * 0.5f, kMarkingLift_m, kMarkingLift_m,
            kLine);
}

void Dashes(MeshBuilder& b, float centerX, float width) {
    // The dash length in the condition stops a ninth dash from starting at z = 100. The eight that
    // remain are shifted by 1 m, the last covering 88.5 to 93, so none crosses the chunk's end.
    for (float z = 0.0f; z + kDashLength_m <= kChunkLength_m; z += kDashPeriod_m) {
        Strip(b, centerX - width * 0.5f, centerX + width * 0.5f, kMarkingLift_m, kMarkingLift_m,
              z + 1.0f, z + 1.0f + kDashLength_m, kLine);
    }
}

void Barrier(MeshBuilder& b) {
    // New Jersey profile, road side first, counter-clockwise seen from +z.
    const float x = -kBarrierInnerX_m - 0.3f;
    const float h = kBarrierHeight_m;
    const Vec2 profile[] = {{x + 0.3f, 0.0f},  {x + 0.3f, 0.08f}, {x + 0.1f, 0.33f},
                            {x + 0.075f, h},   {x - 0.075f, h},   {x - 0.1f, 0.33f},
                            {x - 0.3f, 0.08f}, {x - 0.3f, 0.0f}};
    b.ExtrudeXY(profile, 0.0f, kChunkLength_m, kConcrete, kConcrete);
}

// Between z0 and z1, so a blend can change the road's edge part way along.
void GuardRail(MeshBuilder& b, int quality, float z0, float z1) {
    const float x = kBarrierInnerX_m;
    const float top = kGuardRailHeight_m;
    const float depth = 0.1f;
    const Vec3 behind(x + 1.0f, 0.6f, (z0 + z1) * 0.5f);
    // The beam's two ridges, light above and shadowed below.
    const float mid = (z0 + z1) * 0.5f;
    b.QuadAway({x, top - 0.15f, z0}, {x, top - 0.15f, z1}, {x, top, z1}, {x, top, z0}, behind,
               kRailLight);
    b.QuadAway({x, top - 0.32f, z0}, {x, top - 0.32f, z1}, {x, top - 0.15f, z1},
               {x, top - 0.15f, z0}, behind, kRailDark);
    b.QuadAway({x, top, z0}, {x, top, z1}, {x + depth, top, z1}, {x + depth, top, z0},
               Vec3(x, 0.0f, mid), kRailLight);
    b.QuadAway({x + depth, top - 0.32f, z0}, {x + depth, top - 0.32f, z1}, {x + depth, top, z1},
               {x + depth, top, z0}, Vec3(x, top, mid), kRailDark);
    // Posts keep one spacing from chunk to chunk, wherever the rail starts.
    const float spacing = kPostSpacing_m[std::clamp(quality, 0, 2)];
    for (float z = spacing * 0.5f; z < kChunkLength_m; z += spacing) {
        if (z < z0 || z >= z1) continue;
        // Hidden faces left out: the underside and the side away from the road.
        b.Box({x + depth + 0.07f, (top - 0.05f) * 0.5f, z}, {0.12f, top - 0.05f, 0.12f}, kPost,
              MeshBuilder::kBottom | MeshBuilder::kRight);
    }
}

// A concrete wall on the coast, its foot down at the sea below.
void SeaWall(MeshBuilder& b, float z0, float z1) {
    const float x = kBarrierInnerX_m + 0.25f;
    const float top = 1.05f;
    const float foot = RoadsideOf(Place::Coast).right.farY;
    b.Box({x, (top + foot) * 0.5f, (z0 + z1) * 0.5f}, {0.5f, top - foot, z1 - z0}, kSeaWall,
          MeshBuilder::kBottom | MeshBuilder::kTop);
    b.Box({x, top + 0.06f, (z0 + z1) * 0.5f}, {0.62f, 0.12f, z1 - z0}, kSeaWallTop,
          MeshBuilder::kBottom);
}

void RightEdgeOf(MeshBuilder& b, RightEdge edge, int quality, float z0, float z1) {
    if (z1 <= z0) return;
    if (edge == RightEdge::SeaWall) {
        SeaWall(b, z0, z1);
    } else {
        GuardRail(b, quality, z0, z1);
    }
}

// The verges and the land beyond, with the same faces in every place, so a
// blend can move each vertex from one place's ground to the next one's.
MeshData Ground(const RoadsideLook& look) {
    MeshBuilder b;
    const float edge = kBarrierInnerX_m;
    Surface(b, edge, edge + 0.8f, 0.0f, -0.02f, look.gravel);
    Surface(b, -edge - 0.8f, -edge, -0.02f, 0.0f, look.gravel);
    // Verges drop into a shallow ditch, then run flat to the horizon's fog.
    Surface(b, edge + 0.8f, 16.0f, -0.02f, look.right.ditchY, look.right.nearVerge);
    Surface(b, -16.0f, -edge - 0.8f, look.left.ditchY, -0.02f, look.left.nearVerge);
    Surface(b, 16.0f, 160.0f, look.right.ditchY, look.right.farY, look.right.farLand);
    Surface(b, -160.0f, -16.0f, look.left.farY, look.left.ditchY, look.left.farLand);
    return b.Take();
}

MeshData BlendedGround(const RoadStretch& stretch) {
    MeshData ground = Ground(RoadsideOf(stretch.from));
    if (stretch.IsPlain()) return ground;
    const MeshData to = Ground(RoadsideOf(stretch.to));
    for (size_t i = 0; i < ground.positions.size(); ++i) {
        const float share = stretch.ToShareAt(ground.positions[i].z, kChunkLength_m);
        ground.positions[i].y = std::lerp(ground.positions[i].y, to.positions[i].y, share);
        ground.colors[i] = glm::mix(ground.colors[i], to.colors[i], share);
    }
    // Heights moved, so each face's normal is found again (faces own their vertices).
    for (size_t t = 0; t + 2 < ground.indices.size(); t += 3) {
        const Vec3& a = ground.positions[ground.indices[t]];
        const Vec3& b = ground.positions[ground.indices[t + 1]];
        const Vec3& c = ground.positions[ground.indices[t + 2]];
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        for (size_t k = 0; k < 3; ++k) ground.normals[ground.indices[t + k]] = normal;
    }
    return ground;
}

// Where along the chunk a blend hands the road's edge over to the next place.
float EdgeHandOver_m(const RoadStretch& stretch) {
    const float s0 = stretch.toShareAtStart;
    const float s1 = stretch.toShareAtEnd;
    if (s0 >= 0.5f) return 0.0f;
    if (s1 < 0.5f) return kChunkLength_m;
    return kChunkLength_m * (0.5f - s0) / (s1 - s0);
}

}  // namespace

engine::MeshData BuildRoadChunk(int quality, const RoadStretch& stretch) {
    MeshBuilder b;
    const float c = kCarriagewayHalfWidth_m;
    const float edge = kBarrierInnerX_m;
    Surface(b, -c, c, 0.0f, 0.0f, kAsphalt);
    Surface(b, c, edge, 0.0f, 0.0f, kShoulder);
    Surface(b, -edge, -c, 0.0f, 0.0f, kShoulder);
    b.Append(BlendedGround(stretch));

    Line(b, c - 0.15f, 0.2f);
    Line(b, -c + 0.15f, 0.2f);
    Line(b, -0.12f, 0.12f);
    Line(b, 0.12f, 0.12f);
    for (int lane = 1; lane < kLaneCount; ++lane) {
        const float x = -c + kLaneWidth_m * lane;
        if (x != 0.0f) Dashes(b, x, 0.15f);
    }
    Barrier(b);
    const RightEdge from = RoadsideOf(stretch.from).rightEdge;
    const RightEdge to = RoadsideOf(stretch.to).rightEdge;
    const float handOver =
        stretch.IsPlain() || from == to ? kChunkLength_m : EdgeHandOver_m(stretch);
    RightEdgeOf(b, from, quality, 0.0f, handOver);
    RightEdgeOf(b, to, quality, handOver, kChunkLength_m);
    return b.Take();
}

}  // namespace content::road
