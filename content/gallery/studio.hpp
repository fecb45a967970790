#pragma once
// The studio the showroom views stand in: a pale floor that fades into a soft
// gradient backdrop, a key light from the front left, turntable plinths.
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"

namespace content {

// Lights, backdrop and floor of the studio in the current engine.
void BuildStudio();

// A round plinth of `radius_m` standing on the floor at `position`.
engine::GameObject& AddPlinth(const engine::DVec3& position, float radius_m);

// The gallery camera, at `position` looking at `target`.
engine::Camera& AddGalleryCamera(const engine::DVec3& position, const engine::DVec3& target,
                                 float fieldOfView_deg);

}  // namespace content
