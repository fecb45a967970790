#pragma once
// What a built car hands to whoever assembles it into scene objects: meshes in
// the car's own space (origin on the ground under the middle of its length,
// +z forward) and the anchor points the game attaches behaviour to.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace content {

struct BoxShape {
    engine::Vec3 center{0.0f};
    engine::Vec3 size{0.0f};
};

enum WheelSlot { kFrontLeft, kFrontRight, kRearLeft, kRearRight };

struct CarModel {
    std::string model;
    // Paintable body: white panels take the body material's colour; the few
    // near-black parts (grille, cladding, wheel wells) stay near black under
    // any paint. A car with a fixed livery has its colours baked in instead.
    engine::MeshData body;
    // Parts whose colours never change: lenses, plates, exhaust tips, seats.
    engine::MeshData details;
    engine::MeshData glass;
    // One wheel centred on its axle, axis along x; turns about its own x.
    engine::MeshData wheel;
    float wheelRadius_m = 0.0f;
    std::array<engine::Vec3, 4> wheelPositions{};  // by WheelSlot
    // Lamp meshes are centred on their own origin; positions are left, right.
    engine::MeshData headlight;
    std::array<engine::Vec3, 2> headlightPositions{};
    // Separate so the game can switch them on and off.
    engine::MeshData brakeLamp;
    std::array<engine::Vec3, 2> brakeLampPositions{};
    std::vector<engine::Vec3> exhaustPoints;  // flames leave along -z
    engine::Vec3 hoodAnchor{0.0f};            // the driver's eye, looking along +z
    BoxShape collider;
    engine::Color paint{1.0f};  // the body material's default colour
    bool paintable = true;
};

}  // namespace content
