/*
 * Builds what the driver sees from inside: the dashboard with its pillars, the speed dial, its
 * needle and ten figures, and the part of the car's body visible ahead. The dashboard and dial are
 * modelled in eye space, with the eye at the origin and +z forwards, so faces meant for the driver
 * are turned away from a point further along +z and smaller z values lie in front.
 * BuildCockpitMeshes picks the segment count and runs the builders. The needle and figures are
 * centred on their own origins so they can be placed and turned separately. BonnetOf stands apart
 * and filters an already built body mesh.
 */
#include "content/cockpit/cockpit_meshes.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"

namespace content {
namespace {

constexpr Color kDashTop = Hex(0x23262D);
constexpr Color kDashFace = Hex(0x2F333B);
constexpr Color kDashLower = Hex(0x272A31);
constexpr Color kHood = Hex(0x1D2026);
constexpr Color kVent = Hex(0x121418);
constexpr Color kVentSlat = Hex(0x3A3F48);
constexpr Color kPillar = Hex(0x1B1D22);
constexpr Color kTrimLine = Hex(0x7C8591);
constexpr Color kScreen = Hex(0x101A26);
constexpr Color kDialFace = Hex(0x0B0E13);
constexpr Color kBezel = Hex(0x9AA3AE);
constexpr Color kMark = Hex(0xE8ECF2);
constexpr Color kRedZone = Hex(0xFF3B30);
constexpr Color kNeedle = Hex(0xFF6A1F);
constexpr Color kHub = Hex(0x30343C);
constexpr Color kFigure = Hex(0xFFA21F);

// One entry per quality level, so the length has to agree with the clamp in BuildCockpitMeshes.
// The gauge hood uses half the number as its steps.
constexpr int kDialSegments[] = {16, 24, 32};

// The dashboard's shape in eye space: its top runs from the lip nearest the
// driver to just under the foot of the windscreen (every car's eye sits
// 0.17 m above and 0.6 m behind it), so no gap opens between the dashboard and
// the bonnet; its face drops from the lip out of view.
constexpr float kHalfWidth_m = 1.05f;
// The foot lies 4 cm beyond the windscreen's base and 2 mm below it, an overlap that hides the
// seam. Raising it above -0.17 would push the dashboard through the glass's lower edge.
constexpr float kLipZ_m = 0.50f;
constexpr float kLipY_m = -0.155f;
constexpr float kFootZ_m = 0.64f;
constexpr float kFootY_m = -0.172f;
constexpr float kFaceBottomY_m = -0.75f;
constexpr float kFaceBottomZ_m = 0.42f;
constexpr float kHoodHalfWidth_m = 0.074f;
constexpr float kHoodRise_m = 0.028f;

// Angle 0 points along +x and 90 along +y from the dial's centre. A negative z moves the point
// towards the driver, which is how the dial's layers are stacked.
Vec3 OnDial(float angleDeg, float r, float z) {
    const float a = angleDeg * 3.14159265f / 180.0f;
    const Vec3 c = Dial().center;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a), c.z + z};
}

// A flat ring or disc on the dial plane, facing the driver.
void DialRing(MeshBuilder& b, float inner, float outer, float z, int segments, const Color& color) {
    const Vec3 behind = Dial().center + Vec3(0.0f, 0.0f, 1.0f);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 360.0f * static_cast<float>(i + 1) / static_cast<float>(segments);
        // A disc has no inner edge, so it is built as a fan of triangles from the centre; quads
        // would collapse there.
        if (inner <= 0.0f) {
            b.TriangleAway(OnDial(0.0f, 0.0f, z), OnDial(a0, outer, z), OnDial(a1, outer, z),
                           behind, color);
        } else {
            b.QuadAway(OnDial(a0, inner, z), OnDial(a0, outer, z), OnDial(a1, outer, z),
                       OnDial(a1, inner, z), behind, color);
        }
    }
}

// A thin bar from radius r0 to r1 at `angleDeg`, on the dial plane.
void DialMark(MeshBuilder& b, float angleDeg, float r0, float r1, float halfWidth, float z,
              const Color& color) {
    const float a = angleDeg * 3.14159265f / 180.0f;
    const Vec3 along(std::cos(a), std::sin(a), 0.0f);
    // `along` turned by a quarter, so the bar keeps the same width over its whole length instead
    // of widening outwards.
    const Vec3 across(-along.y, along.x, 0.0f);
    const Vec3 c = Dial().center + Vec3(0.0f, 0.0f, z);
    const Vec3 behind = Dial().center + Vec3(0.0f, 0.0f, 1.0f);
    b.QuadAway(c + along * r0 - across * halfWidth, c + along * r1 - across * halfWidth,
               c + along * r1 + across * halfWidth, c + along * r0 + across * halfWidth, behind,
               color);
}

void BuildDashTop(MeshBuilder& b) {
    const Vec3 below(0.0f, -1.0f, 0.6f);
    const float w = kHalfWidth_m;
    b.QuadAway({-w, kLipY_m, kLipZ_m}, {w, kLipY_m, kLipZ_m}, {w, kFootY_m, kFootZ_m},
               {-w, kFootY_m, kFootZ_m}, below, kDashTop);
    // A rounded lip: one narrow bevel between the top and the face.
    const float bevel = 0.018f;
    // The bevel's lower edge, at y -0.173 and z 0.488, is also the upper edge of the face in
    // BuildDashFace. Both use the offsets 0.018 and 0.012, and changing one alone opens a slit.
    b.QuadAway({-w, kLipY_m - bevel, kLipZ_m - 0.012f}, {w, kLipY_m - bevel, kLipZ_m - 0.012f},
               {w, kLipY_m, kLipZ_m}, {-w, kLipY_m, kLipZ_m}, below, kDashLower);
}

// The face towards the driver, with a vent on either side of the gauge.
void BuildDashFace(MeshBuilder& b) {
    const Vec3 behind(0.0f, -0.3f, 2.0f);
    const float w = kHalfWidth_m;
    const float top = kLipY_m - 0.018f;
    const float topZ = kLipZ_m - 0.012f;
    b.QuadAway({-w, kFaceBottomY_m, kFaceBottomZ_m}, {w, kFaceBottomY_m, kFaceBottomZ_m},
               {w, top, topZ}, {-w, top, topZ}, behind, kDashFace);
    // The face leans, so anything mounted on it needs its depth from its height. At y = -0.283 the
    // point is 81% of the way up, giving z = 0.475, less 3 mm to stand clear of the surface.
    auto faceZ = [&](float y) {
        const float t = (y - kFaceBottomY_m) / (top - kFaceBottomY_m);
        return kFaceBottomZ_m + t * (topZ - kFaceBottomZ_m) - 0.003f;
    };
    // A bright trim line under the gauge, a darker lower panel under it.
    const float trim = -0.283f;
    // `lift` adds to those 3 mm. The bands use 1 mm and the screen below uses 2 mm, because it
    // overlaps the lower panel and must stay in front of it.
    auto band = [&](float y0, float y1, float lift, const Color& color) {
        b.QuadAway({-w, y0, faceZ(y0) - lift}, {w, y0, faceZ(y0) - lift}, {w, y1, faceZ(y1) - lift},
                   {-w, y1, faceZ(y1) - lift}, behind, color);
    };
    band(trim - 0.004f, trim + 0.004f, 0.001f, kTrimLine);
    band(kFaceBottomY_m, trim - 0.004f, 0.001f, kDashLower);
    // The console's screen, low in the middle.
    const float s0 = -0.37f, s1 = -0.305f, sw = 0.075f;
    b.QuadAway({-sw, s0, faceZ(s0) - 0.002f}, {sw, s0, faceZ(s0) - 0.002f},
               {sw, s1, faceZ(s1) - 0.002f}, {-sw, s1, faceZ(s1) - 0.002f}, behind, kScreen);
    for (const float side : {-1.0f, 1.0f}) {
        // On the left side x0 and x1 swap their order, so the corners run the other way round; the
        // point behind the face still decides which way the quad looks.
        const float x0 = side * 0.11f, x1 = side * 0.24f;
        const float y0 = -0.228f, y1 = -0.196f;
        b.QuadAway({x0, y0, faceZ(y0)}, {x1, y0, faceZ(y0)}, {x1, y1, faceZ(y1)},
                   {x0, y1, faceZ(y1)}, behind, kVent);
        // Three slats at a quarter, half and three quarters of the vent's height, 2 mm in front of
        // its dark back.
        for (int slat = 1; slat < 4; ++slat) {
            const float y = y0 + (y1 - y0) * static_cast<float>(slat) / 4.0f;
            const float h = 0.0025f;
            b.QuadAway({x0, y - h, faceZ(y) - 0.002f}, {x1, y - h, faceZ(y) - 0.002f},
                       {x1, y + h, faceZ(y) - 0.002f}, {x0, y + h, faceZ(y) - 0.002f}, behind,
                       kVentSlat);
        }
    }
}

// The brow over the gauge: a low arch on the dashboard's lip, reaching a
// little towards the driver to shade the dial.
void BuildGaugeHood(MeshBuilder& b, int segments) {
    std::vector<Vec2> arch;
    // The loop includes both ends, so 8 steps give 9 points of a half ellipse whose feet rest at
    // the height of the lip.
    const int steps = segments / 2;
    for (int i = 0; i <= steps; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(steps);
        arch.emplace_back(kHoodHalfWidth_m * std::cos(a), kLipY_m + kHoodRise_m * std::sin(a));
    }
    b.ExtrudeXY(arch, kLipZ_m - 0.035f, kLipZ_m + 0.08f, kHood, kDashLower);
}

// A square beam from a to b, `t` thick.
void Beam(MeshBuilder& b, const Vec3& from, const Vec3& to, float t, const Color& color) {
    // Two cross products give a square section at right angles to the beam. The ends must differ
    // and the beam must not run parallel to z, or a zero vector would be normalised.
    const Vec3 axis = glm::normalize(to - from);
    const Vec3 u = glm::normalize(glm::cross(axis, Vec3(0.0f, 0.0f, 1.0f))) * (t * 0.5f);
    const Vec3 v = glm::normalize(glm::cross(axis, u)) * (t * 0.5f);
    auto ring = [&](const Vec3& c) {
        return std::vector<Vec3>{c + u + v, c - u + v, c - u - v, c + u - v};
    };
    const std::vector<Vec3> rings[] = {ring(from), ring(to)};
    const Vec3 inside[] = {from, to};
    b.Loft(rings, inside, Uniform(color), true, true, color);
}

void BuildPillars(MeshBuilder& b) {
    for (const float side : {-1.0f, 1.0f}) {
        Beam(b, {side * 0.76f, kFootY_m, 0.74f}, {side * 0.62f, 0.62f, 0.14f}, 0.075f, kPillar);
    }
}

void BuildDial(MeshBuilder& b, int segments) {
    const DialLayout& d = Dial();
    // The bezel begins exactly where the face ends, 1 mm outside the dial's radius, and sits 1 mm
    // nearer the driver. The marks lie another half millimetre in front.
    DialRing(b, d.radius_m + 0.001f, d.radius_m + 0.006f, -0.001f, segments, kBezel);
    DialRing(b, 0.0f, d.radius_m + 0.001f, 0.0f, segments, kDialFace);
    // A mark every 20 km/h, long ones every 60, the last 60 in red.
    for (int kmh = 0; kmh <= static_cast<int>(d.fullScale_kmh); kmh += 20) {
        // Speed maps linearly from fromDeg to toDeg. A needle has to be turned by the same rule to
        // agree with the marks.
        const float t = static_cast<float>(kmh) / d.fullScale_kmh;
        const float angle = d.fromDeg + t * (d.toDeg - d.fromDeg);
        const bool major = kmh % 60 == 0;
        // The comparison is strict, so on a scale ending at 240 the marks at 200, 220 and 240 are
        // red and 180 is not.
        const Color& color = static_cast<float>(kmh) > d.fullScale_kmh - 60.0f ? kRedZone : kMark;
        DialMark(b, angle, d.radius_m * (major ? 0.72f : 0.82f), d.radius_m * 0.97f,
                 major ? 0.0018f : 0.0011f, -0.0015f, color);
    }
}

// The needle points along +y with its pivot at the origin, which is 90 degrees in the dial's
// terms. Its depth of 3 mm puts it in front of the marks once placed at the dial's centre, and the
// hub lies 1 mm further out.
void BuildNeedle(MeshBuilder& b, int segments) {
    const float r = Dial().radius_m;
    const Vec3 behind(0.0f, 0.0f, 1.0f);
    const float w = 0.0018f;
    b.QuadAway({-w, -0.009f, -0.003f}, {w, -0.009f, -0.003f}, {w * 0.35f, r * 0.92f, -0.003f},
               {-w * 0.35f, r * 0.92f, -0.003f}, behind, kNeedle);
    // The hub over the needle's root.
    for (int i = 0; i < segments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float hub = 0.0055f;
        b.TriangleAway({0.0f, 0.0f, -0.004f}, {hub * std::cos(a0), hub * std::sin(a0), -0.004f},
                       {hub * std::cos(a1), hub * std::sin(a1), -0.004f}, behind, kHub);
    }
}

// Seven segments, lit per figure: top, upper right, lower right, bottom,
// lower left, upper left, middle.
constexpr unsigned char kFigureSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                               0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// `figure` indexes the segment table directly and must be 0 to 9. Bit s of an entry lights bar s
// of `ends`, so the table and that array have to keep the same order.
MeshData BuildFigure(int figure) {
    MeshBuilder b;
    const float w = 0.0037f, h = 0.0075f, t = 0.0010f;
    const Vec3 behind(0.0f, 0.0f, 1.0f);
    auto bar = [&](Vec2 a, Vec2 c) {
        // Grows the line between two points by the thickness on all sides, so bars that meet also
        // overlap at the corners. A full figure measures 9.4 by 17 mm.
        const Vec2 lo = glm::min(a, c) - Vec2(t), hi = glm::max(a, c) + Vec2(t);
        b.QuadAway({lo.x, lo.y, 0.0f}, {hi.x, lo.y, 0.0f}, {hi.x, hi.y, 0.0f}, {lo.x, hi.y, 0.0f},
                   behind, kFigure);
    };
    const Vec2 ends[7][2] = {{{-w, h}, {w, h}},   {{w, 0}, {w, h}},    {{w, -h}, {w, 0}},
                             {{-w, -h}, {w, -h}}, {{-w, -h}, {-w, 0}}, {{-w, 0}, {-w, h}},
                             {{-w, 0}, {w, 0}}};
    for (int s = 0; s < 7; ++s) {
        if (kFigureSegments[figure] & (1u << s)) bar(ends[s][0], ends[s][1]);
    }
    return b.Take();
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and every part reads the same layout.
const DialLayout& Dial() {
    static const DialLayout layout;
    return layout;
}

CockpitMeshes BuildCockpitMeshes(int quality) {
    // A quality outside 0 to 2 falls back to the nearest level instead of reading past the table.
    const int segments = kDialSegments[std::clamp(quality, 0, 2)];
    CockpitMeshes out;
    MeshBuilder dash;
    BuildDashTop(dash);
    BuildDashFace(dash);
    BuildGaugeHood(dash, segments);
    BuildPillars(dash);
    out.dash = dash.Take();
    MeshBuilder dial;
    BuildDial(dial, segments);
    out.dial = dial.Take();
    MeshBuilder needle;
    BuildNeedle(needle, segments);
    out.needle = needle.Take();
    for (int f = 0; f < 10; ++f) out.figures[static_cast<size_t>(f)] = BuildFigure(f);
    return out;
}

// Keeps only triangles that lie wholly at or ahead of fromZ. Nothing is clipped, so the cut
// follows the mesh's own edges and a triangle crossing the limit disappears entirely.
MeshData BonnetOf(const MeshData& body, float fromZ) {
    MeshData out;
    for (size_t i = 0; i + 2 < body.indices.size(); i += 3) {
        const uint32_t corners[] = {body.indices[i], body.indices[i + 1], body.indices[i + 2]};
        if (std::any_of(std::begin(corners), std::end(corners),
                        [&](uint32_t v) { return body.positions[v].z < fromZ; })) {
            continue;
        }
        // Each kept corner becomes a new vertex, so no index map is needed, at the price of shared
        // vertices being repeated. The body needs a normal and a colour for every position; uvs
        // may be missing and then stay empty here too.
        for (const uint32_t v : corners) {
            out.indices.push_back(static_cast<uint32_t>(out.positions.size()));
            out.positions.push_back(body.positions[v]);
            out.normals.push_back(body.normals[v]);
            out.colors.push_back(body.colors[v]);
            if (!body.uvs.empty()) out.uvs.push_back(body.uvs[v]);
        }
    }
    return out;
}

}  // namespace content
