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

// A gas bottle standing upright: blue body, white band, a narrow neck and a
// red cross of a valve on top, so that it never reads as the round coin.
engine::MeshData NitroCanister(int quality) {
    const Vec2 profile[] = {{-0.6f, 0.0f},  {-0.6f, 0.30f}, {-0.5f, 0.36f}, {0.0f, 0.36f},
                            {0.18f, 0.36f}, {0.3f, 0.33f},  {0.4f, 0.14f},  {0.58f, 0.1f},
                            {0.72f, 0.1f},  {0.72f, 0.0f}};
    const Color colors[] = {Hex(0x124A9E), Hex(0x1F6FE0), Hex(0x2F8CFF),
                            Hex(0xFFFFFF), Hex(0x2F8CFF), Hex(0x1F6FE0),
                            tone::kChrome, Hex(0xE8322A), Hex(0xE8322A)};
    MeshBuilder b;
    b.Lathe(profile, Vec3(0.0f), engine::kUp, Segments(quality),
            [&colors](int edge, int) { return colors[edge]; });
    b.Box({0.0f, 0.78f, 0.0f}, {0.56f, 0.1f, 0.12f}, Hex(0xE8322A));
    b.Box({0.0f, 0.78f, 0.0f}, {0.12f, 0.1f, 0.56f}, Hex(0xE8322A));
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

// A chunky star: each face rises to a point at the centre, so seen edge-on
// it is a diamond, never the thin bar of the coin beside it.
engine::MeshData Star() {
    constexpr float kDepth = 0.3f;
    std::vector<Vec3> outline;
    for (int i = 0; i < 10; ++i) {
        const float angle = kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? 0.75f : 0.36f;
        outline.emplace_back(r * std::cos(angle), r * std::sin(angle), 0.0f);
    }
    const Color light = Hex(0xFFE14D);
    const Color dark = Hex(0xFF9F1C);
    MeshBuilder b;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec3& a = outline[i];
        const Vec3& c = outline[(i + 1) % n];
        // Facets alternate light and dark, so the points read in any light.
        const Color& tone = i % 2 == 0 ? light : dark;
        b.TriangleAway(Vec3(0.0f, 0.0f, kDepth), a, c, Vec3(0.0f), tone);
        b.TriangleAway(Vec3(0.0f, 0.0f, -kDepth), a, c, Vec3(0.0f), tone);
    }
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

// A drop of paint, round below and pointed above, whose facets run through
// the paint palette's hues: from any side unlike the round coin and the
// upright bottle.
engine::MeshData PaintDrop(int quality) {
    std::vector<Vec2> profile;
    constexpr float kRadius = 0.5f;
    constexpr int kRound = 6;
    // Round as far as the straight sides to the tip touch the sphere.
    for (int i = 0; i <= kRound; ++i) {
        const float a = kPi * 0.68f * static_cast<float>(i) / kRound;
        profile.emplace_back(-kRadius * std::cos(a) - 0.1f, kRadius * std::sin(a));
    }
    profile.emplace_back(0.85f, 0.0f);
    const int segments = Segments(quality);
    const int edges = static_cast<int>(profile.size()) - 1;
    MeshBuilder b;
    b.Lathe(profile, Vec3(0.0f), engine::kUp, segments, [segments, edges](int edge, int s) {
        const Color c = Hue(static_cast<float>(s) / static_cast<float>(segments));
        return edge == 0 || edge == edges - 1 ? c * Color(0.8f, 0.8f, 0.8f, 1.0f) : c;
    });
    return b.Take();
}

}  // namespace

PickupModel BuildPickup(PickupKind kind, int quality) {
    const BoxShape trigger{Vec3(0.0f), Vec3(1.8f, 2.0f, 1.8f)};
    switch (kind) {
        case PickupKind::Colour:
            return {kind,    "paint drop", PaintDrop(quality), {60.0f, 0.15f, 0.8f, 1.1f, 0.08f},
                    trigger, Hex(0xFF5AD2)};
        case PickupKind::Coin:
            return {kind,    "coin",       Coin(quality), {180.0f, 0.12f, 1.0f, 1.0f, 0.0f},
                    trigger, Hex(0xFFD23A)};
        case PickupKind::Star:
            return {kind, "star", Star(), {120.0f, 0.2f, 0.7f, 1.2f, 0.1f}, trigger, Hex(0xFFE14D)};
        case PickupKind::Nitro:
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
