#pragma once
// The glints a glossy surface shows: the mirror images, in the ground plane
// (y = 0), of the nearest point lights in front of the camera. Each is a
// direction from the camera and how far the glint spreads across and along,
// worked out once a frame so a glossy pixel pays a few multiplies per light.
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Light;

inline constexpr int kMaxGlints = 8;

struct Glint {
    Vec4 image;  // xyz: unit direction from the camera to the light's image; w: 1 / spread across²
    Vec4 color;  // rgb: colour x intensity x fall-off; w: 1 / spread along²
};

// Fills `out` nearest first and returns how many it filled; lights behind the
// camera, beyond their range, unlit or below the ground are left out.
int GatherGlints(std::span<Light* const> lights, const DVec3& cameraPosition,
                 const Vec3& cameraForward, std::span<Glint> out);

}  // namespace engine
