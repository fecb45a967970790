/*
 * Holds the settings of the particle effects and the skid mark as compile-time tables, and builds
 * two small meshes to go with them. An Effect value is the index of its row in the particle table,
 * so LookOf is a plain lookup and ParticleLooks exposes the same rows in the same order. The
 * accessors hand out views of constant data that lives as long as the program, so callers may keep
 * them. The mesh builders share no state and return a new mesh on each call.
 */
#include "content/effects/effect_looks.hpp"

#include <algorithm>
#include <cmath>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"

namespace content {
namespace {

using engine::Vec3;

// A car faces +z, so exhaust effects leave along -z. The nitro flame, the gear burst and the flame
// cone use this axis.
constexpr Vec3 kBackward(0.0f, 0.0f, -1.0f);
constexpr Vec3 kUpward(0.0f, 1.0f, 0.0f);
// Effects take a share of this to suit their weight: contact sparks fall at the full rate,
// collision bursts at 0.4, pickups at 0.3 and paint at 0.15, while the nitro effects and the gear
// burst use kNone.
constexpr Vec3 kGravity(0.0f, -9.81f, 0.0f);
constexpr Vec3 kNone(0.0f);

// Shared recipe of the pickup bursts, which differ only in name, colour, count, speed and size.
// Particles leave at 40 to 100 percent of the given speed and shrink to a fifth of their size, so
// a speed of 7 and a size of 0.3 mean 2.8 to 7 m/s and an end size of 0.06 m.
constexpr ParticleLook Burst(const char* name, engine::Color color, int count, float speed,
                             float size) {
    // The whole count is emitted at time 0, and maxParticles equals it so that none is cut off;
    // the second burst slot has count 0 and is unused. The life colours are white with falling
    // alpha, because they are multiplied with startColor, which alone gives the hue. The longest
    // life, 0.8 s, ends within the 1 s duration.
    return {.name = name,
            .blend = Blend::Additive,
            .maxParticles = count,
            .looping = false,
            .duration_s = 1.0f,
            .rate_per_s = 0.0f,
            .bursts = {{{0.0f, count}, {0.0f, 0}}},
            .lifetimeMin_s = 0.35f,
            .lifetimeMax_s = 0.8f,
            .speedMin_mps = speed * 0.4f,
            .speedMax_mps = speed,
            .shape = EmitShape::Sphere,
            .direction = kUpward,
            .spread_deg = 180.0f,
            .radius_m = 0.3f,
            .gravity_mps2 = kGravity * 0.3f,
            .drag = 2.0f,
            .sizeStart_m = size,
            .sizeEnd_m = size * 0.2f,
            .startColor = color,
            .colorOverLife = {{{0.0f, Hex(0xFFFFFF)},
                               {0.3f, Hex(0xFFFFFF, 0.9f)},
                               {1.0f, Hex(0xFFFFFF, 0.0f)}}},
            .worldSpace = true};
}

// In the order of Effect.
constexpr ParticleLook kLooks[] = {
    {.name = "nitro flame",
     .blend = Blend::Additive,
     .maxParticles = 60,
     .looping = true,
     .duration_s = 1.0f,
     .rate_per_s = 70.0f,
     .bursts = {},
     .lifetimeMin_s = 0.12f,
     .lifetimeMax_s = 0.22f,
     .speedMin_mps = 6.0f,
     .speedMax_mps = 9.0f,
     .shape = EmitShape::Cone,
     .direction = kBackward,
     .spread_deg = 6.0f,
     .radius_m = 0.03f,
     .gravity_mps2 = kNone,
     .drag = 0.0f,
     .sizeStart_m = 0.22f,
     .sizeEnd_m = 0.05f,
     .startColor = Hex(0xFFFFFF),
     .colorOverLife = {{{0.0f, Hex(0xE8F4FF)},
                        {0.35f, Hex(0x3AA0FF, 0.9f)},
                        {1.0f, Hex(0x7A3CFF, 0.0f)}}},
     .worldSpace = false},
    {.name = "nitro glow",
     .blend = Blend::Additive,
     .maxParticles = 40,
     .looping = true,
     .duration_s = 1.0f,
     .rate_per_s = 30.0f,
     .bursts = {},
     .lifetimeMin_s = 0.5f,
     .lifetimeMax_s = 0.9f,
     .speedMin_mps = 0.2f,
     .speedMax_mps = 0.8f,
     .shape = EmitShape::Sphere,
     .direction = kUpward,
     .spread_deg = 180.0f,
     .radius_m = 1.2f,
     .gravity_mps2 = kNone,
     .drag = 0.5f,
     .sizeStart_m = 0.35f,
     .sizeEnd_m = 0.1f,
     .startColor = Hex(0xFFD24A),
     .colorOverLife = {{{0.0f, Hex(0xFFFFFF, 0.0f)},
                        {0.3f, Hex(0xFFFFFF, 0.8f)},
                        {1.0f, Hex(0xFFFFFF, 0.0f)}}},
     .worldSpace = true},
    {.name = "gear burst",
     .blend = Blend::Additive,
     .maxParticles = 24,
     .looping = false,
     .duration_s = 0.4f,
     .rate_per_s = 0.0f,
     .bursts = {{{0.0f, 24}, {0.0f, 0}}},
     .lifetimeMin_s = 0.15f,
     .lifetimeMax_s = 0.3f,
     .speedMin_mps = 3.0f,
     .speedMax_mps = 6.0f,
     .shape = EmitShape::Cone,
     .direction = kBackward,
     .spread_deg = 25.0f,
     .radius_m = 0.05f,
     .gravity_mps2 = kNone,
     .drag = 3.0f,
     .sizeStart_m = 0.18f,
     .sizeEnd_m = 0.02f,
     .startColor = Hex(0xFFFFFF),
     .colorOverLife = {{{0.0f, Hex(0xFFFFFF)},
                        {0.4f, Hex(0xFFB03A, 0.9f)},
                        {1.0f, Hex(0xFF4A1A, 0.0f)}}},
     .worldSpace = true},
    {.name = "contact spark",
     .blend = Blend::Additive,
     .maxParticles = 30,
     .looping = false,
     .duration_s = 0.5f,
     .rate_per_s = 0.0f,
     .bursts = {{{0.0f, 30}, {0.0f, 0}}},
     .lifetimeMin_s = 0.2f,
     .lifetimeMax_s = 0.45f,
     .speedMin_mps = 4.0f,
     .speedMax_mps = 10.0f,
     .shape = EmitShape::Cone,
     .direction = kUpward,
     .spread_deg = 70.0f,
     .radius_m = 0.05f,
     .gravity_mps2 = kGravity,
     .drag = 0.5f,
     .sizeStart_m = 0.07f,
     .sizeEnd_m = 0.02f,
     .startColor = Hex(0xFFFFFF),
     .colorOverLife = {{{0.0f, Hex(0xFFFBE0)}, {0.3f, Hex(0xFFC23A)}, {1.0f, Hex(0xFF5A1A, 0.0f)}}},
     .worldSpace = true},
    {.name = "collision burst",
     .blend = Blend::Alpha,
     .maxParticles = 40,
     .looping = false,
     .duration_s = 1.2f,
     .rate_per_s = 0.0f,
     .bursts = {{{0.0f, 28}, {0.08f, 12}}},
     .lifetimeMin_s = 0.5f,
     .lifetimeMax_s = 1.1f,
     .speedMin_mps = 2.0f,
     .speedMax_mps = 7.0f,
     .shape = EmitShape::Sphere,
     .direction = kUpward,
     .spread_deg = 180.0f,
     .radius_m = 0.5f,
     .gravity_mps2 = kGravity * 0.4f,
     .drag = 1.5f,
     .sizeStart_m = 0.5f,
     .sizeEnd_m = 1.3f,
     .startColor = Hex(0xFFFFFF),
     .colorOverLife = {{{0.0f, Hex(0xFFE08A)},
                        {0.2f, Hex(0xFF7A2A, 0.9f)},
                        {1.0f, Hex(0x4A4A50, 0.0f)}}},
     .worldSpace = true},
    Burst("nitro pickup burst", Hex(0x3AA0FF), 36, 7.0f, 0.3f),
    Burst("coin pickup burst", Hex(0xFFD23A), 24, 5.0f, 0.25f),
    Burst("star pickup burst", Hex(0xFFE14D), 40, 8.0f, 0.35f),
    Burst("colour pickup burst", Hex(0xFF5AD2), 36, 7.0f, 0.3f),
    // The garage tints its start colour with the new paint.
    {.name = "paint burst",
     .blend = Blend::Alpha,
     .maxParticles = 80,
     .looping = false,
     .duration_s = 1.5f,
     .rate_per_s = 0.0f,
     .bursts = {{{0.0f, 50}, {0.15f, 30}}},
     .lifetimeMin_s = 0.6f,
     .lifetimeMax_s = 1.3f,
     .speedMin_mps = 1.5f,
     .speedMax_mps = 4.0f,
     .shape = EmitShape::Sphere,
     .direction = kUpward,
     .spread_deg = 180.0f,
     .radius_m = 1.6f,
     .gravity_mps2 = kGravity * 0.15f,
     .drag = 1.2f,
     .sizeStart_m = 0.25f,
     .sizeEnd_m = 0.6f,
     .startColor = Hex(0xFFFFFF),
     .colorOverLife = {{{0.0f, Hex(0xFFFFFF, 0.0f)},
                        {0.15f, Hex(0xFFFFFF, 0.95f)},
                        {1.0f, Hex(0xFFFFFF, 0.0f)}}},
     .worldSpace = true},
};
// Stops the build when an effect is added without a row or the other way round. It compares only
// the counts, so two swapped rows would compile and show the wrong effect; keep the rows in enum
// order by hand.
static_assert(std::size(kLooks) == static_cast<size_t>(Effect::kCount));

// The width stays constant and only the alpha fades, from 0.75 to 0. Point spacing and lifetime
// together set the ribbon's length: at 20 m/s a point every 0.4 m for 2.5 s makes about 125 points
// over 50 m.
constexpr TrailLook kSkidMark = {.name = "skid mark",
                                 .blend = Blend::Alpha,
                                 .widthStart_m = 0.22f,
                                 .widthEnd_m = 0.22f,
                                 .lifetime_s = 2.5f,
                                 .minVertexDistance_m = 0.4f,
                                 .colorStart = Hex(0x141414, 0.75f),
                                 .colorEnd = Hex(0x141414, 0.0f),
                                 .lift_m = 0.015f};

}  // namespace

// There is no range check: kCount is a count, not an effect, and must not be passed.
const ParticleLook& LookOf(Effect effect) {
    return kLooks[static_cast<int>(effect)];
}
std::span<const ParticleLook> ParticleLooks() {
    return kLooks;
}
const TrailLook& SkidMarkLook() {
    return kSkidMark;
}

engine::MeshData BuildFlameCone(int quality) {
    const int segments = 6 + 2 * std::clamp(quality, 0, 2);
    // Points are distance along -z, then radius. The outline closes the base with a flat disc,
    // swells from 0.07 to 0.09 m over the first 0.18 m and narrows to a tip at 0.75 m.
    const Vec2 profile[] = {{0.0f, 0.0f}, {0.0f, 0.07f}, {0.18f, 0.09f}, {0.75f, 0.0f}};
    // One colour per outline edge, from the pale base to the blue tip. Four points make three
    // edges, so a new point needs a new colour, or the callback reads past the array.
    const engine::Color colors[] = {Hex(0xE8F4FF), Hex(0xBFE2FF), Hex(0x3A7CFF)};
    MeshBuilder b;
    b.Lathe(profile, Vec3(0.0f), kBackward, segments,
            [&colors](int edge, int) { return colors[edge]; });
    return b.Take();
}

// A triangle fan: vertex 0 is the centre and vertices 1 to segments form the rim. The levels give
// 12, 16 or 20 segments, so the lowest has 13 vertices and 36 indices.
engine::MeshData BuildBlobShadow(int quality) {
    const int segments = 12 + 4 * std::clamp(quality, 0, 2);
    engine::MeshData mesh;
    const Vec3 up(0.0f, 1.0f, 0.0f);
    auto add = [&](const Vec3& p, float alpha) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(up);
        mesh.colors.emplace_back(0.0f, 0.0f, 0.0f, alpha);
    };
    // Shared vertices: the alpha must blend smoothly from centre to rim.
    add(Vec3(0.0f), 0.55f);
    // Stops one step short of the full turn, since a vertex there would repeat the first rim
    // vertex.
    for (int i = 0; i < segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / segments;
        add(Vec3(0.5f * std::sin(a), 0.0f, 0.5f * std::cos(a)), 0.0f);
    }
    for (int i = 0; i < segments; ++i) {
        // The modulo closes the fan: with 12 segments, i = 11 gives next = 1, the first rim
        // vertex. The angle grows from +z towards +x, so centre, current, next runs
        // counter-clockwise seen from above and agrees with the upward normals; swapping the last
        // two would turn the disc face down.
        const auto next = static_cast<uint32_t>(1 + (i + 1) % segments);
        mesh.indices.insert(mesh.indices.end(), {0u, static_cast<uint32_t>(1 + i), next});
    }
    return mesh;
}

}  // namespace content
