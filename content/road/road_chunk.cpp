/*
 * Assembles one road chunk in a single mesh builder: ground strips across the full width first,
 * then painted lines just above them, then the barrier and guard rail. Everything goes through a
 * few helpers that run along z from 0 to the chunk length. Ground strips that meet share the same
 * x and height at their common edge, so a change to one must be made to its neighbour too. Quality
 * affects only the spacing of the rail posts.
 */
#include "content/road/road_chunk.hpp"

#include <algorithm>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"
#include "content/road/road_layout.hpp"

namespace content::road {
namespace {

using engine::Color;

constexpr Color kAsphalt = Hex(0x3A3E45);
constexpr Color kShoulder = Hex(0x4A4D52);
constexpr Color kLine = Hex(0xF2F2EE);
constexpr Color kGravel = Hex(0x8C8374);
constexpr Color kVergeNear = Hex(0x79B04A);
constexpr Color kVergeFar = Hex(0x5E9A3E);
constexpr Color kConcrete = Hex(0xD6D3CB);
constexpr Color kRailLight = Hex(0xD5DAE0);
constexpr Color kRailDark = Hex(0x9AA2AC);
constexpr Color kPost = Hex(0x7D858F);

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

void GuardRail(MeshBuilder& b, int quality) {
    const float x = kBarrierInnerX_m;
    const float top = kGuardRailHeight_m;
    const float depth = 0.1f;
    // A point beyond the rail, so the two front quads turn towards the road. The top and back
    // quads use other points, placed below and in front of them, to face up and outwards.
    const Vec3 behind(x + 1.0f, 0.6f, kChunkLength_m * 0.5f);
    const float z1 = kChunkLength_m;
    // The beam's two ridges, light above and shadowed below.
    b.QuadAway({x, top - 0.15f, 0.0f}, {x, top - 0.15f, z1}, {x, top, z1}, {x, top, 0.0f}, behind,
               kRailLight);
    b.QuadAway({x, top - 0.32f, 0.0f}, {x, top - 0.32f, z1}, {x, top - 0.15f, z1},
               {x, top - 0.15f, 0.0f}, behind, kRailDark);
    b.QuadAway({x, top, 0.0f}, {x, top, z1}, {x + depth, top, z1}, {x + depth, top, 0.0f},
               Vec3(x, 0.0f, z1 * 0.5f), kRailLight);
    b.QuadAway({x + depth, top - 0.32f, 0.0f}, {x + depth, top - 0.32f, z1}, {x + depth, top, z1},
               {x + depth, top, 0.0f}, Vec3(x, top, z1 * 0.5f), kRailDark);
    const float spacing = kPostSpacing_m[std::clamp(quality, 0, 2)];
    // Starting half a spacing in leaves the other half at the far end, so at 12.5 or 6.25 m the
    // gap across a chunk joint equals the gaps within the chunk.
    for (float z = spacing * 0.5f; z < kChunkLength_m; z += spacing) {
        // Hidden faces left out: the underside and the side away from the road.
        b.Box({x + depth + 0.07f, (top - 0.05f) * 0.5f, z}, {0.12f, top - 0.05f, 0.12f}, kPost,
              MeshBuilder::kBottom | MeshBuilder::kRight);
    }
}

}  // namespace

engine::MeshData BuildRoadChunk(int quality) {
    MeshBuilder b;
    const float c = kCarriagewayHalfWidth_m;
    const float edge = kBarrierInnerX_m;
    Surface(b, -c, c, 0.0f, 0.0f, kAsphalt);
    Surface(b, c, edge, 0.0f, 0.0f, kShoulder);
    Surface(b, -edge, -c, 0.0f, 0.0f, kShoulder);
    Surface(b, edge, edge + 0.8f, 0.0f, -0.02f, kGravel);
    // On the left side the heights are swapped as well as the x values mirrored, because Strip
    // needs its smaller x first.
    Surface(b, -edge - 0.8f, -edge, -0.02f, 0.0f, kGravel);
    // Verges drop into a shallow ditch, then run flat to the horizon's fog.
    Surface(b, edge + 0.8f, 16.0f, -0.02f, -0.45f, kVergeNear);
    Surface(b, -16.0f, -edge - 0.8f, -0.45f, -0.02f, kVergeNear);
    Surface(b, 16.0f, 160.0f, -0.45f, -0.45f, kVergeFar);
    Surface(b, -160.0f, -16.0f, -0.45f, -0.45f, kVergeFar);

    Line(b, c - 0.15f, 0.2f);
    Line(b, -c + 0.15f, 0.2f);
    Line(b, -0.12f, 0.12f);
    Line(b, 0.12f, 0.12f);
    for (int lane = 1; lane < kLaneCount; ++lane) {
        const float x = -c + kLaneWidth_m * lane;
        // Lane boundaries fall at -3.5, 0 and 3.5. The middle one already has the double line, and
        // these values are exact in float, so comparing with zero is reliable.
        if (x != 0.0f) Dashes(b, x, 0.15f);
    }
    Barrier(b);
    GuardRail(b, quality);
    return b.Take();
}

}  // namespace content::road
