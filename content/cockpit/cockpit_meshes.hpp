#pragma once
// The inside of the car as the cockpit view sees it: a dashboard across the
// bottom of the view with a hooded speedometer in its middle, and the windscreen
// pillars at the sides. Built in the driver's eye space (the eye at the origin,
// looking along +z, +x to the right), so one cockpit fits every car; the car's
// own bonnet, cut from its body, shows beyond the dashboard.
#include <array>

#include "engine/render/mesh.hpp"

namespace content {

// Where the speedometer's dial lies: its centre in eye space, the needle's
// reach, and the sweep from no speed (lower left) to full scale (lower right),
// in degrees counter-clockwise from the dial's +x as the driver sees it.
struct DialLayout {
    engine::Vec3 center{0.0f, -0.215f, 0.476f};
    float radius_m = 0.045f;
    float fromDeg = 225.0f;
    float toDeg = -45.0f;
    float fullScale_kmh = 300.0f;
    // The three digits of the speed, left to right, their centres on the dial.
    std::array<engine::Vec3, 3> digits{
        {{-0.0115f, -0.021f, -0.002f}, {0.0f, -0.021f, -0.002f}, {0.0115f, -0.021f, -0.002f}}};
};
const DialLayout& Dial();

struct CockpitMeshes {
    engine::MeshData dash;  // lit: dashboard, gauge hood, vents, pillars
    engine::MeshData dial;  // unlit: the dial's face, bezel and marks
    // Unlit, about the dial's centre: points up (+y) at no turn; turns about +z.
    engine::MeshData needle;
    // Unlit seven-segment figures 0-9, each about its own centre.
    std::array<engine::MeshData, 10> figures;
};

CockpitMeshes BuildCockpitMeshes(int quality);

// The part of a car's body the driver sees ahead: every triangle wholly in
// front of `fromZ` (car space), with its colours, for the car's paint.
engine::MeshData BonnetOf(const engine::MeshData& body, float fromZ);

}  // namespace content
