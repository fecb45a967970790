/*
 * Turns one shape record into the meshes and anchor points of a car. BuildCar evaluates the record
 * through a single CarProfile and hands that profile to the part builders, which append to shared
 * body, details and glass builders; those are emptied into the model only after the last part is
 * in. The choice of builder matters: whatever goes into the body follows the car's paint, while
 * details keep their own colours. FindShapeFault measures a record with the same profile and
 * repeats some of the builders' offsets, so the two have to change together. BuildCar does not
 * call it, so a new record should be checked separately.
 */
#include "content/cars/car_builder.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "content/cars/car_profile.hpp"
#include "content/cars/wheel.hpp"
#include "content/mesh/mesh_builder.hpp"

namespace content {
namespace {

using engine::Color;
using engine::Lerp;
namespace Mathf = engine::Mathf;

// The dashboard in cockpit_meshes.cpp is modelled around these same two distances. Changing either
// one here means moving the dashboard as well, or a gap opens in front of the driver.
constexpr float kEyeAboveBelt_m = 0.17f;
constexpr float kEyeBehindWindscreen_m = 0.6f;

// Colours of the lower body's bands for this car.
struct BodyColors {
    // The first three colour the lower body; roof and pillar are for the cabin, and add-ons borrow
    // flank and roof to match the panel they sit on.
    Color cladding, flank, top, roof, pillar;
};

BodyColors ColorsFor(const CarShape& s) {
    // A fixed livery overrides darkCladding, since its lower band takes liveryAccent either way,
    // but darkRoof still applies on top of a livery.
    const Color panel = s.fixedLivery ? s.livery : tone::kPaint;
    const Color lower = s.fixedLivery ? s.liveryAccent : (s.darkCladding ? tone::kTrim : panel);
    const Color roof = s.darkRoof ? tone::kTrim : panel;
    return {lower, panel, panel, roof, roof};
}

// Ring edges, in order: cladding, flank, shoulder, top, shoulder, flank,
// cladding, underside.
void BuildLowerBody(const CarProfile& p, const BodyColors& colors, MeshBuilder& body) {
    const std::vector<float> stations = p.Stations();
    std::vector<std::vector<Vec3>> rings;
    std::vector<Vec3> inside;
    for (float f : stations) {
        const float z = p.Z(f);
        const float bottom = p.Bottom(f);
        const float top = p.Top(f);
        const float w = p.HalfWidth(f);
        const float h = top - bottom;
        // The shoulder takes at most 70% of the cabin inset, so at full width the cabin's side
        // stands on the top face and not over the slope. An inset of 0.05 m gives a shoulder of
        // 0.035 m and leaves a 0.015 m ledge.
        const float shoulder = std::min(0.07f, p.shape.cabinInset_m * 0.7f);
        const Vec3 a(w * 0.92f, bottom, z);
        const Vec3 b(w, bottom + p.shape.claddingHeight * h, z);
        // The shoulder starts 9 cm below the top, or 40% of the height where the body is thinner
        // than 22.5 cm. It therefore stays at or above 60% of the height, clear of the cladding
        // edge, which FindShapeFault limits to 50%.
        const Vec3 c(w, top - std::min(0.09f, 0.4f * h), z);
        const Vec3 d(w - shoulder, top, z);
        auto mirror = [](Vec3 v) { return Vec3(-v.x, v.y, v.z); };
        // The outline starts at the bottom on the +x side, climbs over the top and comes down on
        // the -x side. The closing edge from the last point back to the first is the underside, so
        // the order of these eight points fixes the order of the band colours below.
        rings.push_back({a, b, c, d, mirror(d), mirror(c), mirror(b), mirror(a)});
        inside.emplace_back(0.0f, (bottom + top) * 0.5f, z);
    }
    const Color band[8] = {colors.cladding, colors.flank, colors.top,      colors.top,
                           colors.top,      colors.flank, colors.cladding, tone::kUnderbody};
    body.Loft(
        rings, inside, [&band](int edge, int) { return band[edge]; }, true, true, colors.flank);
}

// Regions of one side of the cabin in (s along the side from the front,
// t up from the belt): glass where there is a window, body elsewhere.
struct SideRegion {
    float s0, s1;
    bool glass;
};

// Converts pillar widths from metres to fractions of the side, then alternates body and glass.
// With the default shape the side is 2.494 m long, so the cuts are 0.028, 0.484, 0.516 and 0.944:
// a front pillar, a window, the B pillar, a window and the rear pillar, five regions that cover 0
// to 1 without gaps.
std::vector<SideRegion> SideRegions(const CarShape& s, float sideLength_m) {
    const float aPillar = 0.07f / sideLength_m;
    const float bHalf = 0.04f / sideLength_m;
    const float quarterHalf = 0.035f / sideLength_m;
    const float cStart = 1.0f - s.cPillar_m / sideLength_m;
    // The glass ends at the rear pillar or at sideGlassEnd, whichever comes first; everything
    // behind that becomes one body region.
    const float glassEnd = std::min(cStart, s.sideGlassEnd);
    std::vector<float> cuts;  // alternating window start, window end
    cuts.push_back(aPillar);
    for (float pillar : {s.bPillar, s.quarterPillar}) {
        // Zero means no pillar, and one at or behind the end of the glass is dropped because its
        // cuts would run past glassEnd. The B pillar is handled first, so it has to lie ahead of
        // the quarter pillar for the cuts to ascend.
        if (pillar <= 0.0f || pillar >= glassEnd) continue;
        const float half = pillar == s.bPillar ? bHalf : quarterHalf;
        cuts.push_back(pillar - half);
        cuts.push_back(pillar + half);
    }
    cuts.push_back(glassEnd);
    std::vector<SideRegion> regions;
    float at = 0.0f;
    // Each pillar adds two cuts to the two outer ones, so the count is even and every pair is one
    // window. `at` carries the end of the last window to the start of the next body strip.
    for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
        regions.push_back({at, cuts[i], false});
        regions.push_back({cuts[i], cuts[i + 1], true});
        at = cuts[i + 1];
    }
    regions.push_back({at, 1.0f, false});
    return regions;
}

// Glass panes in two tones split along a diagonal, read as a sky reflection.
void GlassQuad(MeshBuilder& glass, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
               const Vec3& inside) {
    // The four corners must go round the pane in order, because both triangles share the diagonal
    // from a to c. Callers pass the belt edge as a and b, which puts the second tone along the
    // upper edge.
    glass.TriangleAway(a, b, c, inside, tone::kGlass);
    glass.TriangleAway(a, c, d, inside, tone::kGlassHigh);
}

// Where the cabin's corners lie: the belt line and the roof (or, open, the
// screen's top); along the car, the rear glass's foot, the roof's two ends and
// the windscreen's foot; across it, the half widths at the belt and the roof.
struct CabinCorners {
    // The cabin builders and BuildAddOns unpack this struct by position, so reordering or adding a
    // field means updating each of those bindings.
    float belt, roof, zRG, zRR, zRF, zWS, wB, wR;
};

CabinCorners CornersOf(const CarProfile& p) {
    const CarShape& s = p.shape;
    const float wB = p.CabinHalfWidth();
    return {.belt = s.beltHeight_m,
            .roof = s.height_m,
            .zRG = p.Z(s.rearGlassBase),
            .zRR = p.Z(s.roofRear),
            .zRF = p.Z(s.roofFront),
            .zWS = p.Z(s.windscreenBase),
            .wB = wB,
            .wR = wB * s.cabinTaper};
}

// Leans back from the belt at the windscreen's foot to the front end of the roof. Both cabin types
// use it, each with its own interior point to turn the glass outwards.
void Windscreen(MeshBuilder& glass, const CabinCorners& c, const Vec3& inside) {
    GlassQuad(glass, {-c.wB, c.belt, c.zWS}, {c.wB, c.belt, c.zWS}, {c.wR, c.roof, c.zRF},
              {-c.wR, c.roof, c.zRF}, inside);
}

void BuildClosedCabin(const CarProfile& p, const BodyColors& colors, MeshBuilder& body,
                      MeshBuilder& glass) {
    const CarShape& s = p.shape;
    const CabinCorners corners = CornersOf(p);
    const auto [belt, roof, zRG, zRR, zRF, zWS, wB, wR] = corners;
    // A point in the middle of the cabin; the panes and panels built below are turned away from
    // it, so it has to stay inside them.
    const Vec3 inside(0.0f, (belt + roof) * 0.5f, (zRR + zRF) * 0.5f);

    Windscreen(glass, corners, inside);
    GlassQuad(glass, {wB, belt, zRG}, {-wB, belt, zRG}, {-wR, roof, zRR}, {wR, roof, zRR}, inside);
    body.QuadAway({-wR, roof, zRF}, {wR, roof, zRF}, {wR, roof, zRR}, {-wR, roof, zRR}, inside,
                  colors.roof);

    // This is the length at the belt, so pillar widths hold there and shrink towards the shorter
    // roof. A 0.14 m rear pillar on the default car is about 0.08 m wide at the top.
    const float sideLength = zWS - zRG;
    // A 3.5 cm sill and a 5 cm roof rail as fractions of the cabin's height. At the default 0.49 m
    // they end at about 0.07 and start at about 0.90; the least height FindShapeFault accepts, 0.2
    // m, still leaves 0.175 to 0.75 for the windows.
    const float sillT = 0.035f / (roof - belt);
    const float railT = 1.0f - 0.05f / (roof - belt);
    for (float side : {1.0f, -1.0f}) {
        // Bilinear over the planar side face; front edge at s = 0.
        // Through the struct: clang before 16 cannot capture structured bindings.
        auto at = [&c = corners, side](float sv, float tv) {
            // Points are worked out on the +x side and mirrored at the end, so both sides share
            // the same edges. For example, (0, 0) is the windscreen's foot and (1, 1) the rear end
            // of the roof.
            const Vec3 bottom = Lerp(Vec3(c.wB, c.belt, c.zWS), Vec3(c.wB, c.belt, c.zRG), sv);
            const Vec3 top = Lerp(Vec3(c.wR, c.roof, c.zRF), Vec3(c.wR, c.roof, c.zRR), sv);
            const Vec3 q = Lerp(bottom, top, tv);
            return Vec3(q.x * side, q.y, q.z);
        };
        auto patch = [&](MeshBuilder& m, float s0, float s1, float t0, float t1, const Color& c) {
            m.QuadAway(at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1), inside, c);
        };
        // Sill and rail run the full length of the side; the regions below fill exactly the strip
        // between them, so neighbouring patches meet on the same sillT and railT.
        patch(body, 0.0f, 1.0f, 0.0f, sillT, tone::kTrim);
        patch(body, 0.0f, 1.0f, railT, 1.0f, colors.roof);
        for (const SideRegion& r : SideRegions(s, sideLength)) {
            if (r.glass) {
                glass.TriangleAway(at(r.s0, sillT), at(r.s1, sillT), at(r.s1, railT), inside,
                                   tone::kGlass);
                glass.TriangleAway(at(r.s0, sillT), at(r.s1, railT), at(r.s0, railT), inside,
                                   tone::kGlassHigh);
            } else {
                patch(body, r.s0, r.s1, sillT, railT, colors.pillar);
            }
        }
    }
}

void BuildOpenCabin(const CarProfile& p, const BodyColors& colors, MeshBuilder& body,
                    MeshBuilder& details, MeshBuilder& glass) {
    const CabinCorners corners = CornersOf(p);
    const auto [belt, top, zRG, zRR, zRF, zWS, wB, wR] = corners;
    // Lies below the belt, behind the windscreen, so the glass turns its face forwards.
    const Vec3 cockpit(0.0f, belt - 0.3f, (zRG + zWS) * 0.5f);
    Windscreen(glass, corners, cockpit);
    // A dark bar that caps the windscreen's top edge and reaches 2 cm past the glass on either
    // side.
    body.Box({0.0f, top, zRF}, {2.0f * wR + 0.04f, 0.035f, 0.04f}, tone::kTrim);
    // Cockpit opening, seats and roll hoops.
    body.Quad({-wB + 0.03f, belt + 0.004f, zRG + 0.05f}, {-wB + 0.03f, belt + 0.004f, zWS - 0.03f},
              {wB - 0.03f, belt + 0.004f, zWS - 0.03f}, {wB - 0.03f, belt + 0.004f, zRG + 0.05f},
              tone::kUnderbody);
    const float seatZ = Mathf::Lerp(zRG, zWS, 0.30f);
    const Color leather = Hex(0x8A5A3C);
    for (float x : {-0.36f, 0.36f}) {
        details.Box({x, belt + 0.2f, seatZ}, {0.44f, 0.46f, 0.14f}, leather);
        details.Box({x, belt + 0.47f, seatZ - 0.01f}, {0.24f, 0.12f, 0.12f}, leather);
        // The hoops go into the body so that they follow the roof's colour and the car's paint,
        // unlike the seats, whose leather must not change.
        body.Box({x, belt + 0.28f, seatZ - 0.16f}, {0.46f, 0.5f, 0.06f}, colors.roof);
    }
}

// Places the headlights, the grille and the small parts of the nose. The lamp is handed over as a
// separate mesh with two positions, not merged into the body.
void BuildFront(const CarProfile& p, MeshBuilder& body, MeshBuilder& details, CarModel& car) {
    const CarShape& s = p.shape;
    const float zNose = p.Z(1.0f);
    const float w = p.HalfWidth(1.0f);
    const float bottom = p.Bottom(1.0f);
    const Vec3 lampSize(s.lampWidth_m, s.lampHeight_m, 0.05f);
    const float lampX = w - s.lampWidth_m * 0.5f - 0.05f;
    // Puts the lamp's upper edge 3.5 cm under the top of the front face: 0.68 - 0.055 - 0.035 =
    // 0.59 m by default. FindShapeFault repeats the 3.5 cm.
    const float lampY = s.noseTipHeight_m - s.lampHeight_m * 0.5f - 0.035f;
    // The lamp is 5 cm deep, so a centre 1.5 cm inside the nose leaves its front 1 cm proud of the
    // bodywork.
    car.headlightPositions = {Vec3(-lampX, lampY, zNose - 0.015f),
                              Vec3(lampX, lampY, zNose - 0.015f)};
    MeshBuilder lamp;
    lamp.Box(Vec3(0.0f), lampSize, tone::kHeadlight);
    car.headlight = lamp.Take();

    const Vec3 ahead(0.0f, 0.0f, 1.0f);
    auto frontQuad = [&](MeshBuilder& m, float x, float y0, float y1, float dz, const Color& c) {
        const float z = zNose + dz;
        // The reference point lies one metre behind the quad, which makes it face forwards.
        m.QuadAway({-x, y0, z}, {x, y0, z}, {x, y1, z}, {-x, y1, z}, Vec3(0, y0, z) - ahead, c);
    };
    // The grille starts 2 cm above the lamps' lower edge and is up to 16 cm tall, but stops 4 cm
    // above the underside. A record that passes the headlight check leaves it at least 8 cm.
    const float grilleTop = lampY - s.lampHeight_m * 0.5f + 0.02f;
    const float grilleBottom = std::max(bottom + 0.04f, grilleTop - 0.16f);
    frontQuad(body, w * 0.55f, grilleBottom, grilleTop, 0.004f, tone::kGrille);
    // Everything after this return is close-up detail, so parts that must show at every quality
    // belong above it. The plate stands 8 mm out against the grille's 4 mm, so it stays in front
    // where they overlap.
    if (!p.Detail().smallParts) return;
    frontQuad(details, 0.26f, bottom + 0.07f, bottom + 0.18f, 0.008f, tone::kPlate);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (lampX - s.lampWidth_m * 0.5f + 0.04f);
        details.Box({x, lampY - s.lampHeight_m * 0.5f - 0.03f, zNose - 0.01f},
                    {0.08f, 0.035f, 0.03f}, tone::kIndicator);
    }
}

void BuildRear(const CarProfile& p, MeshBuilder& body, MeshBuilder& details, CarModel& car) {
    const CarShape& s = p.shape;
    const float zTail = p.Z(0.0f);
    const float w = p.HalfWidth(0.0f);
    const float bottom = p.Bottom(0.0f);
    const float lampX = w - s.lampWidth_m * 0.5f - 0.05f;
    const float lampY = s.tailHeight_m - s.lampHeight_m * 0.5f - 0.04f;
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -lampX : lampX;
        car.brakeLampPositions[i] = Vec3(x, lampY, zTail + 0.008f);
        // The lens sticks out 8 mm from the tail, while the lit lamp, deeper and centred closer to
        // the tail, sticks out 17 mm and so hides it from behind.
        details.Box({x, lampY, zTail + 0.012f}, {s.lampWidth_m, s.lampHeight_m, 0.04f},
                    tone::kTailLens);
    }
    // The lit lamp is a little larger than the lens, so it covers it when on.
    MeshBuilder lamp;
    lamp.Box(Vec3(0.0f), Vec3(s.lampWidth_m + 0.02f, s.lampHeight_m + 0.02f, 0.05f),
             tone::kBrakeLamp);
    car.brakeLamp = lamp.Take();

    const Vec3 behind(0.0f, 0.0f, -1.0f);
    auto rearQuad = [&](MeshBuilder& m, float x, float y0, float y1, float dz, const Color& c) {
        // The tail faces -z, so the offset is subtracted; a larger dz moves a quad further out, as
        // it does at the front.
        const float z = zTail - dz;
        m.QuadAway({-x, y0, z}, {x, y0, z}, {x, y1, z}, {-x, y1, z}, Vec3(0, y0, z) - behind, c);
    };
    const float plateY = Mathf::Lerp(bottom, s.tailHeight_m, 0.45f);
    rearQuad(details, 0.26f, plateY - 0.055f, plateY + 0.055f, 0.005f, tone::kPlate);
    if (s.diffuser) rearQuad(body, w * 0.62f, bottom, bottom + 0.09f, 0.004f, tone::kGrille);

    // Pipes come out just under the bumper; flames start a little behind them.
    std::vector<float> pipesX;
    // A half width of 0.8 m at the tail gives pipes at 0.44 m, or at 0.38 and 0.50 m on each side
    // when there are four. Any other count leaves the list empty, and FindShapeFault rejects it.
    const float outer = w * 0.55f;
    if (s.exhausts == 1) pipesX = {-outer};
    if (s.exhausts == 2) pipesX = {-outer, outer};
    if (s.exhausts == 4) pipesX = {-outer - 0.06f, -outer + 0.06f, outer - 0.06f, outer + 0.06f};
    const float pipeY = bottom - 0.005f;
    const float pipeR = s.exhausts == 4 ? 0.035f : 0.045f;
    for (float x : pipesX) {
        // Recorded before the detail test, so flames have their starting points even on a car
        // without modelled pipes.
        car.exhaustPoints.emplace_back(x, pipeY, zTail - 0.08f);
        if (!p.Detail().smallParts) continue;
        // Pairs of distance along the pipe and radius. The pipe runs from 10 cm inside the tail to
        // 6 cm behind it, 2 cm short of the flame point, and edge 2 is the end disc, darkened to
        // look like an open mouth.
        const Vec2 profile[] = {{0.0f, 0.0f}, {0.0f, pipeR}, {0.16f, pipeR}, {0.16f, 0.0f}};
        details.Lathe(profile, {x, pipeY, zTail + 0.1f}, -engine::kForward, 8,
                      [](int edge, int) { return edge == 2 ? tone::kUnderbody : tone::kChrome; });
    }
}

// Dark inner walls behind each wheel, so the arch never shows the far side.
// Each wall follows the arch outline, so it stays inside a sloping bonnet.
void BuildWheelWells(const CarProfile& p, MeshBuilder& body) {
    const CarShape& s = p.shape;
    // The wall stands 3 cm inboard of the tyre's inner face, which is 0.635 m from the middle on
    // the default car.
    const float x = p.TrackHalf() - s.wheelWidth_m * 0.5f - 0.03f;
    const float reach = (p.ArchRadius() + CarProfile::kArchRamp_m) / s.length_m;
    const std::vector<float> stations = p.Stations();
    for (float axle : {s.rearAxle, s.frontAxle}) {
        std::vector<float> arch;
        for (float f : stations) {
            // The small tolerance keeps stations that lie exactly on the end of the arch; rounding
            // could otherwise drop one and leave the wall a segment short.
            if (std::fabs(f - axle) <= reach + 1e-4f) arch.push_back(f);
        }
        for (size_t i = 0; i + 1 < arch.size(); ++i) {
            const float z0 = p.Z(arch[i]);
            const float z1 = p.Z(arch[i + 1]);
            const float y0 = s.clearance_m;
            // Rises 2 cm above the arch edge so that the wall overlaps the body and shows no slit.
            // That stays within the 4 cm FindShapeFault demands between arch and top line.
            const float top0 = p.Bottom(arch[i]) + 0.02f;
            const float top1 = p.Bottom(arch[i + 1]) + 0.02f;
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 inside(0.0f, y0, (z0 + z1) * 0.5f);
                body.QuadAway({side * x, y0, z0}, {side * x, y0, z1}, {side * x, top1, z1},
                              {side * x, top0, z0}, inside, tone::kUnderbody);
            }
        }
    }
}

void BuildSpoiler(const CarProfile& p, const BodyColors& colors, MeshBuilder& body) {
    const CarShape& s = p.shape;
    // Positive pitch lifts the trailing (rear) edge.
    const Quat rake = glm::angleAxis(8.0f * Mathf::Deg2Rad, engine::kRight);
    switch (s.spoiler) {
        case Spoiler::None:
            return;
        case Spoiler::Lip:
            body.OrientedBox({0.0f, p.Top(0.03f) + 0.02f, p.Z(0.035f)},
                             {2.0f * p.HalfWidth(0.03f) * 0.8f, 0.035f, 0.14f}, rake, colors.flank);
            return;
        case Spoiler::Roof: {
            const float wR = p.CabinHalfWidth() * s.cabinTaper;
            // Before tilting, the panel reaches from 4 cm ahead of the roof's rear edge to 20 cm
            // behind it, so it overlaps the roof and does not hang free.
            body.OrientedBox({0.0f, s.height_m - 0.005f, p.Z(s.roofRear) - 0.08f},
                             {2.0f * wR + 0.04f, 0.035f, 0.24f}, rake, colors.roof);
            return;
        }
        case Spoiler::Wing: {
            const float deck = p.Top(0.06f);
            const float z = p.Z(0.055f);
            const float span = s.width_m * 0.9f;
            for (float side : {-1.0f, 1.0f}) {
                // The posts end 24 cm above the deck, inside the blade, whose underside is at
                // about 23 cm before the tilt.
                body.Box({side * p.HalfWidth(0.05f) * 0.55f, deck + 0.12f, z}, {0.05f, 0.24f, 0.1f},
                         tone::kTrim, MeshBuilder::kBottom);
                body.Box({side * span * 0.5f, deck + 0.25f, z}, {0.02f, 0.14f, 0.36f},
                         colors.flank);
            }
            // The end plates are 2 cm thick and centred on the ends of the span, so a blade 2 cm
            // shorter fits exactly between them.
            body.OrientedBox({0.0f, deck + 0.255f, z}, {span - 0.02f, 0.045f, 0.32f}, rake,
                             tone::kTrim);
            return;
        }
    }
}

void BuildAddOns(const CarProfile& p, const BodyColors& colors, MeshBuilder& body) {
    const CarShape& s = p.shape;
    const auto [belt, roof, zRG, zRR, zRF, zWS, wB, wR] = CornersOf(p);
    for (float side : {-1.0f, 1.0f}) {
        // Leaves only the mirror loop; rails, scoop, intakes and spoiler are still built at low
        // detail.
        if (!p.Detail().smallParts) break;
        // Sits on the shoulder and touches the glass, so it never floats.
        body.Box({side * (wB + 0.08f), belt + 0.05f, zWS - 0.12f}, {0.15f, 0.1f, 0.09f},
                 colors.flank);
    }
    if (s.roofRails) {
        for (float side : {-1.0f, 1.0f}) {
            body.Box({side * (wR - 0.08f), s.height_m + 0.03f, (zRR + zRF) * 0.5f},
                     {0.05f, 0.06f, (zRF - zRR) * 0.9f}, tone::kTrim, MeshBuilder::kBottom);
        }
    }
    if (s.bonnetScoop) {
        const float f0 = s.windscreenBase;
        const float f1 = CarProfile::kNoseRound;
        // Tilts the scoop to the bonnet's average slope, positive pitch lowering its front. The
        // default car drops 0.16 m over about 1.01 m, which is roughly 9 degrees.
        const float pitch = std::atan2(belt - s.noseHeight_m, p.Z(f1) - p.Z(f0));
        const float f = Mathf::Lerp(f0, f1, 0.4f);
        const Quat tilt = glm::angleAxis(pitch, engine::kRight);
        const Vec3 center(0.0f, p.Top(f) + 0.03f, p.Z(f));
        body.OrientedBox(center, {0.55f, 0.1f, 0.6f}, tilt, colors.flank, MeshBuilder::kBottom);
        // The offset to the scoop's front face is turned by the same tilt, so the grille stays on
        // that face at any pitch.
        body.OrientedBox(center + tilt * Vec3(0.0f, 0.0f, 0.3f), {0.45f, 0.06f, 0.02f}, tilt,
                         tone::kGrille);
    }
    if (s.sideIntakes) {
        const float z0 = p.Z(s.rearAxle) + p.ArchRadius() + 0.15f;
        const float z1 = z0 + 0.5f;
        // Converts the intake's front end back to a fraction of the length, since the profile is
        // asked by fraction. Heights are taken there, away from the arch, because the underside
        // rises over the wheel.
        const float f = Mathf::InverseLerp(p.Z(0.0f), p.Z(1.0f), z1);
        const float bottom = p.Bottom(f);
        const float h = p.Top(f) - bottom;
        const float y0 = bottom + 0.40f * h;
        const float y1 = bottom + 0.78f * h;
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (p.HalfWidth(f) + 0.004f);
            // The upper rear corner is moved 20 cm forwards, which gives the intake a slanted rear
            // edge.
            body.QuadAway({x, y0, z0}, {x, y0, z1}, {x, y1, z1}, {x, y1, z0 + 0.2f},
                          Vec3(0.0f, y0, z0), tone::kGrille);
        }
    }
    BuildSpoiler(p, colors, body);
}

}  // namespace

CarModel BuildCar(const CarShape& shape, const CarDetail& detail) {
    // The profile keeps a reference to the shape, not a copy, so it must not outlive the record.
    const CarProfile p(shape, detail);
    const BodyColors colors = ColorsFor(shape);
    CarModel car;
    car.model = shape.model;
    MeshBuilder body;
    MeshBuilder details;
    MeshBuilder glass;
    BuildLowerBody(p, colors, body);
    if (shape.roof == Roof::Closed) {
        BuildClosedCabin(p, colors, body, glass);
    } else {
        BuildOpenCabin(p, colors, body, details, glass);
    }
    BuildFront(p, body, details, car);
    BuildRear(p, body, details, car);
    BuildWheelWells(p, body);
    BuildAddOns(p, colors, body);
    car.body = body.Take();
    car.details = details.Take();
    car.glass = glass.Take();

    car.wheel = BuildWheel(shape.wheelRadius_m, shape.wheelWidth_m, detail, shape.rim);
    car.wheelRadius_m = shape.wheelRadius_m;
    const float x = p.TrackHalf();
    const float y = shape.wheelRadius_m;
    const float zf = p.Z(shape.frontAxle);
    const float zr = p.Z(shape.rearAxle);
    // The order has to match WheelSlot, with -x as the left side. The centre is one wheel radius
    // up, so the tyre touches the ground at y = 0.
    car.wheelPositions = {Vec3(-x, y, zf), Vec3(x, y, zf), Vec3(-x, y, zr), Vec3(x, y, zr)};

    // The driver's eye: low and far enough back that the dashboard fills the
    // bottom of the view and the bonnet shows beyond it.
    car.hoodAnchor = Vec3(0.0f, shape.beltHeight_m + kEyeAboveBelt_m,
                          p.Z(shape.windscreenBase) - kEyeBehindWindscreen_m);
    // The box spans from the underside to the roof, 1.29 m centred at 0.805 m by default; roof
    // rails stand above it.
    const float height = shape.height_m - shape.clearance_m;
    car.collider = {Vec3(0.0f, shape.clearance_m + height * 0.5f, 0.0f),
                    Vec3(shape.width_m, height, shape.length_m)};
    // White leaves the baked livery colours as they are when the material's colour is applied.
    car.paint = shape.fixedLivery ? tone::kWhite : shape.paint;
    car.paintable = !shape.fixedLivery;
    return car;
}

std::string FindShapeFault(const CarShape& s) {
    const CarDetail detail = PlayerCarDetail(2);
    const CarProfile p(s, detail);
    const bool open = s.roof == Roof::Open;
    // An open car has no roof rear end, so a value just ahead of the rear glass base takes its
    // place and the record's roofRear is ignored.
    const float cabin[] = {
        0.0f,        s.rearGlassBase,  open ? s.rearGlassBase + 0.01f : s.roofRear,
        s.roofFront, s.windscreenBase, CarProfile::kNoseRound};
    // With less_equal, two equal neighbours also count as out of order, so every station must lie
    // strictly ahead of the one before. Equal ones would flatten a pane or give the cabin's side
    // no length.
    if (!std::is_sorted(std::begin(cabin), std::end(cabin), std::less_equal<float>())) {
        return "cabin stations are out of order";
    }
    const float reach = p.ArchRadius() + CarProfile::kArchRamp_m;
    if (p.Z(s.rearAxle) - reach < p.Z(0.0f) || p.Z(s.frontAxle) + reach > p.Z(1.0f)) {
        return "a wheel arch runs past the end of the body";
    }
    for (float axle : {s.rearAxle, s.frontAxle}) {
        // The wheel's centre is one radius above the ground, so this sum is the arch's highest
        // point plus 4 cm of bodywork: 0.705 m with the default wheel.
        if (s.wheelRadius_m + p.ArchRadius() + 0.04f > p.Top(axle)) {
            return "a wheel arch breaks through the top of the body";
        }
    }
    if (s.clearance_m >= s.wheelRadius_m) return "the body floats above the axles";
    if (s.height_m < s.beltHeight_m + 0.2f) return "the cabin is too low";
    if (s.claddingHeight <= 0.0f || s.claddingHeight > 0.5f) return "cladding band out of range";
    if (s.cabinTaper <= 0.4f || s.cabinTaper > 1.0f) return "cabin taper out of range";
    if (s.exhausts != 1 && s.exhausts != 2 && s.exhausts != 4) return "exhausts must be 1, 2 or 4";
    // The lamp's lower edge, worked out with the same 3.5 cm as in BuildFront; the tail check
    // below likewise repeats the 4 cm from BuildRear.
    const float lampBottom = s.noseTipHeight_m - s.lampHeight_m - 0.035f;
    if (lampBottom < p.Bottom(1.0f) + 0.1f) return "the headlights do not fit the nose";
    if (s.tailHeight_m - s.lampHeight_m - 0.04f < p.Bottom(0.0f) + 0.12f) {
        return "the tail lamps do not fit the tail";
    }
    return {};
}

}  // namespace content
