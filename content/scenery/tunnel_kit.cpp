#include "content/scenery/tunnel_kit.hpp"

#include <array>
#include <cmath>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"
#include "content/road/road_layout.hpp"

namespace content {
namespace {

using road::kChunkLength_m;

// Cut along z so per-vertex fog stays smooth over the chunk's length.
constexpr int kPieces = 4;
constexpr float kFootY_m = -0.6f;  // a little under the verges

constexpr float W = kTunnelWallX_m;
constexpr float H = kTunnelRoofY_m;
// Left foot, up the wall and over the roof to the right foot. The ridge's rim
// has as many points, so the face can be stitched between the two.
constexpr std::array<Vec2, 11> kInside = {{{-W, kFootY_m},
                                           {-W, 1.4f},
                                           {-W, 4.6f},
                                           {-0.82f * W, 6.3f},
                                           {-0.5f * W, 7.3f},
                                           {0.0f, H},
                                           {0.5f * W, 7.3f},
                                           {0.82f * W, 6.3f},
                                           {W, 4.6f},
                                           {W, 1.4f},
                                           {W, kFootY_m}}};
constexpr float R = kTunnelRidgeHalfWidth_m;
constexpr std::array<Vec2, 11> kRidge = {{{-R, kFootY_m},
                                          {-0.74f * R, 10.0f},
                                          {-0.48f * R, 23.0f},
                                          {-0.28f * R, 35.0f},
                                          {-0.12f * R, 43.0f},
                                          {0.0f, kTunnelRidgeHeight_m},
                                          {0.12f * R, 43.0f},
                                          {0.28f * R, 35.0f},
                                          {0.48f * R, 23.0f},
                                          {0.74f * R, 10.0f},
                                          {R, kFootY_m}}};
// The frame of the way in: the shell's outline pushed out by a concrete band.
constexpr float kFrame_m = 1.3f;

// The shell's colours carry the lamps' light: it looks the same by day and by
// night, darker than a sunny road and brighter than a dark one.
constexpr Color kGrime = Hex(0x4C4842);
constexpr Color kTiles = Hex(0xB8B0A0);
constexpr Color kVault = Hex(0x55524C);
constexpr Color kLamp = Hex(0xFFF1D2);
constexpr Color kRock = Hex(0x6C6A6A);
constexpr Color kRockHigh = Hex(0x83807C);
constexpr Color kSnowCap = Hex(0xEEF3F8);
constexpr Color kPortal = Hex(0xB4AEA2);

Color InsideColor(size_t segment) {
    const size_t fromFoot = segment < 5 ? segment : 9 - segment;
    return fromFoot == 0 ? kGrime : fromFoot == 1 ? kTiles : kVault;
}

Color RidgeColor(float lowY, float highY) {
    if (lowY >= 30.0f) return kSnowCap;
    return highY > 24.0f ? kRockHigh : kRock;
}

Vec3 At(const Vec2& p, float z) {
    return {p.x, p.y, z};
}

// Two rows of lamps along the vault, every `spacing` metres, just under it.
void Lamps(MeshBuilder& b, int quality) {
    const float spacing = quality >= 2 ? 10.0f : quality == 1 ? 12.5f : 20.0f;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 a(side * kInside[3].x, kInside[3].y);
        const Vec2 c(side * kInside[4].x, kInside[4].y);
        const Vec2 mid = (a + c) * 0.5f;
        const Vec2 across = glm::normalize(c - a) * 0.35f;
        const Vec2 drop = Vec2(0.0f, -0.08f);
        for (float z = spacing * 0.5f; z < kChunkLength_m; z += spacing) {
            const Vec2 p0 = mid - across + drop;
            const Vec2 p1 = mid + across + drop;
            b.QuadAway(At(p0, z - 1.5f), At(p1, z - 1.5f), At(p1, z + 1.5f), At(p0, z + 1.5f),
                       Vec3(mid.x * 1.2f, mid.y + 1.0f, z), kLamp);
        }
    }
}

}  // namespace

engine::MeshData TunnelShell(int quality) {
    MeshBuilder b;
    const float piece = kChunkLength_m / kPieces;
    for (size_t s = 0; s + 1 < kInside.size(); ++s) {
        const Vec2& p = kInside[s];
        const Vec2& q = kInside[s + 1];
        // Faces look into the tunnel, away from a point beyond the wall.
        const Vec2 beyond = (p + q) * 1.5f;
        for (int i = 0; i < kPieces; ++i) {
            const float z0 = piece * static_cast<float>(i);
            const float z1 = z0 + piece;
            b.QuadAway(At(p, z0), At(q, z0), At(q, z1), At(p, z1),
                       Vec3(beyond.x, beyond.y, (z0 + z1) * 0.5f), InsideColor(s));
        }
    }
    Lamps(b, quality);
    return b.Take();
}

engine::MeshData TunnelRidge() {
    MeshBuilder b;
    const float piece = kChunkLength_m / kPieces;
    for (size_t s = 0; s + 1 < kRidge.size(); ++s) {
        const Vec2& p = kRidge[s];
        const Vec2& q = kRidge[s + 1];
        const Color color = RidgeColor(std::min(p.y, q.y), std::max(p.y, q.y));
        for (int i = 0; i < kPieces; ++i) {
            const float z0 = piece * static_cast<float>(i);
            const float z1 = z0 + piece;
            b.QuadAway(At(p, z0), At(q, z0), At(q, z1), At(p, z1),
                       Vec3(0.0f, 0.0f, (z0 + z1) * 0.5f), color);
        }
    }
    return b.Take();
}

engine::MeshData TunnelMouth() {
    MeshBuilder b;
    // Stitched ring by ring: the shell's outline, the concrete frame round it,
    // then the rock out to the ridge's rim. Each quad faces -z.
    std::array<Vec2, kInside.size()> frame{};
    for (size_t i = 0; i < kInside.size(); ++i) {
        const Vec2 p = kInside[i];
        frame[i] = p.y <= kFootY_m ? Vec2(p.x + std::copysign(kFrame_m, p.x), p.y)
                                   : p + glm::normalize(p - Vec2(0.0f, 2.0f)) * kFrame_m;
    }
    auto stitch = [&b](const auto& inner, const auto& outer, auto colorOf) {
        for (size_t s = 0; s + 1 < inner.size(); ++s) {
            const Vec3 a = At(inner[s], 0.0f);
            const Vec3 c = At(inner[s + 1], 0.0f);
            const Vec3 d = At(outer[s + 1], 0.0f);
            const Vec3 e = At(outer[s], 0.0f);
            b.QuadAway(a, c, d, e, (a + c + d + e) * 0.25f + Vec3(0.0f, 0.0f, 1.0f), colorOf(s));
        }
    };
    stitch(kInside, frame, [](size_t) { return kPortal; });
    stitch(frame, kRidge, [](size_t s) {
        return RidgeColor(std::min(kRidge[s].y, kRidge[s + 1].y),
                          std::max(kRidge[s].y, kRidge[s + 1].y));
    });
    return b.Take();
}

}  // namespace content
