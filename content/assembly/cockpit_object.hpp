#pragma once
// The cockpit as scene objects, placed at the driver's eye: the bonnet, the
// dashboard, the speedometer's dial with its needle and three figures, and the
// windscreen, an empty anchor for whatever lands on the glass. Inactive until
// the cockpit view shows it.
#include <array>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

struct CockpitObject {
    engine::GameObject* root = nullptr;
    // Takes the driven car's bonnet mesh and paint, placed in that car's space.
    engine::MeshRenderer* bonnet = nullptr;
    // Turns about its own +z; at no turn the needle points straight up.
    engine::Transform* needlePivot = nullptr;
    std::array<engine::MeshRenderer*, 3> figures{};  // the speed's digits, left to right
    std::array<std::shared_ptr<engine::Mesh>, 10> figureMeshes{};
    // The windscreen's plane in eye space: its origin on the glass straight
    // ahead of the eye, +z through the glass and away from the driver, +x to the
    // right, +y up; the clear glass spans about kGlassHalfWidth_m either side and
    // from kGlassBottom_m to kGlassTop_m. Things under it show only with the cockpit.
    engine::Transform* windscreen = nullptr;
};

inline constexpr float kGlassHalfWidth_m = 0.75f;
inline constexpr float kGlassBottom_m = -0.17f;
inline constexpr float kGlassTop_m = 0.45f;

CockpitObject BuildCockpitObject(int quality, engine::GameObject* parent = nullptr);

}  // namespace content
