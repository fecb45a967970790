/*
 * Builds the collectable meshes and pairs each with its motion, trigger box and glow colour. The
 * round ones are profiles of (distance along the axis, radius) spun by the mesh builder, with
 * colours looked up per profile edge or per segment, while the star is an extruded outline.
 * Quality changes only the segment count of the round shapes. Each colour table must hold one
 * entry fewer than its profile has points, because the edge index reads it directly.
 */
#include "content/pickups/pickup_models.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"

namespace content {
namespace {

using engine::Color;

constexpr float kPi = 3.14159265358979f;

// Quality 0, 1 and 2 give 8, 10 and 12 segments; values outside that range are clamped to the
// nearest end.
int Segments(int quality) {
    return 8 + 2 * std::clamp(quality, 0, 2);
}

// A gas bottle standing upright: blue body, white band, red valve.
engine::MeshData NitroCanister(int quality) {
    const Vec2 profile[] = {{-0.6f, 0.0f},  {-0.6f, 0.30f}, {-0.5f, 0.36f}, {0.05f, 0.36f},
                            {0.25f, 0.36f}, {0.38f, 0.33f}, {0.5f, 0.2f},   {0.56f, 0.1f},
                            {0.7f, 0.1f},   {0.7f, 0.0f}};
    const Color colors[] = {Hex(0x124A9E), Hex(0x1F6FE0), Hex(0x2F8CFF),
                            Hex(0xFFFFFF), Hex(0x2F8CFF), Hex(0x1F6FE0),
                            tone::kChrome, Hex(0xE8322A), Hex(0xE8322A)};
    MeshBuilder b;
    b.Lathe(profile, Vec3(0.0f), engine::kUp, Segments(quality),
            [&colors](int edge, int) { return colors[edge]; });
    // The handle runs from z = 0.03 to 0.25, so its inner end is buried in the valve stem of
    // radius 0.1 and no gap shows.
    b.Box({0.0f, 0.64f, 0.14f}, {0.08f, 0.08f, 0.22f}, Hex(0xE8322A));
    return b.Take();
}

// A thick gold coin facing the road, with a raised centre.
engine::MeshData Coin(int quality) {
    const float r = 0.6f;
    const float t = 0.07f;
    // Here t is half the thickness. The disc out to radius 0.38 lies at 0.05 from the middle plane
    // and the band from 0.42 to 0.56 at 0.07, joined by a short slope.
    const Vec2 profile[] = {{-t + 0.02f, 0.0f}, {-t + 0.02f, 0.38f}, {-t, 0.42f},
                            {-t, r - 0.04f},    {-t + 0.04f, r},     {t - 0.04f, r},
                            {t, r - 0.04f},     {t, 0.42f},          {t - 0.02f, 0.38f},
                            {t - 0.02f, 0.0f}};
    const Color face = Hex(0xFFD23A);
    const Color ring = Hex(0xF5B81C);
    const Color edge = Hex(0xD9961A);
    const Color colors[] = {face, ring, face, edge, edge, edge, face, ring, face};
    MeshBuilder b;
    b.Lathe(profile, Vec3(0.0f), engine::kForward, Segments(quality) + 4,
            [&colors](int e, int) { return colors[e]; });
    return b.Take();
}

engine::MeshData Star() {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees so one tip points straight up, then steps 36 degrees
        // counter-clockwise, the order ExtrudeXY expects. Even steps are tips and odd ones the
        // notches between.
        const float angle = kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? 0.75f : 0.32f;
        outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    MeshBuilder b;
    b.ExtrudeXY(outline, -0.12f, 0.12f, Hex(0xFF9F1C), Hex(0xFFE14D));
    return b.Take();
}

// Takes a hue in turns, where whole numbers wrap to the same colour. For h = 0 the clamped
// channels are (1, 0, 0), and the 15% of white mixed in makes (1, 0.15, 0.15).
Color Hue(float h) {
    const Vec3 k = glm::clamp(
        glm::abs(glm::fract(Vec3(h) + Vec3(0.0f, 2.0f / 3.0f, 1.0f / 3.0f)) * 6.0f - 3.0f) - 1.0f,
        0.0f, 1.0f);
    return Color(glm::mix(Vec3(1.0f), k, 0.85f), 1.0f);
}

// A faceted orb whose facets run through the paint palette's hues.
engine::MeshData ColourOrb(int quality) {
    std::vector<Vec2> profile;
    const int rings = 6;
    for (int i = 0; i <= rings; ++i) {
        const float a = kPi * static_cast<float>(i) / rings;
        profile.emplace_back(-0.55f * std::cos(a), 0.55f * std::sin(a));
    }
    const int segments = Segments(quality);
    MeshBuilder b;
    b.Lathe(profile, Vec3(0.0f), engine::kUp, segments, [segments](int ring, int s) {
        const Color c = Hue(static_cast<float>(s) / static_cast<float>(segments));
        // Rings 0 and 5 are the bands touching the two poles; they are darkened while alpha stays
        // at 1. This test must follow `rings` if that count changes.
        return ring == 0 || ring == 5 ? c * Color(0.8f, 0.8f, 0.8f, 1.0f) : c;
    });
    return b.Take();
}

}  // namespace

PickupModel BuildPickup(PickupKind kind, int quality) {
    const BoxShape trigger{Vec3(0.0f), Vec3(1.8f, 2.0f, 1.8f)};
    switch (kind) {
        case PickupKind::Colour:
            return {kind,    "colour orb", ColourOrb(quality), {60.0f, 0.15f, 0.8f, 1.1f, 0.08f},
                    trigger, Hex(0xFF5AD2)};
        case PickupKind::Coin:
            return {kind,    "coin",       Coin(quality), {180.0f, 0.12f, 1.0f, 1.0f, 0.0f},
                    trigger, Hex(0xFFD23A)};
        case PickupKind::Star:
            return {kind, "star", Star(), {120.0f, 0.2f, 0.7f, 1.2f, 0.1f}, trigger, Hex(0xFFE14D)};
        case PickupKind::Nitro:
            // Leaves the switch for the return below, so a value outside the enum also yields the
            // nitro canister.
            break;
    }
    return {PickupKind::Nitro,
            "nitro canister",
            NitroCanister(quality),
            {90.0f, 0.15f, 0.9f, 1.0f, 0.0f},
            trigger,
            Hex(0x3AA0FF)};
}

}  // namespace content
