#pragma once
// The sky dome as a scene object, the sky materials of each phase baked into
// textures, and the materials of the environment that the time of day tints.
#include <array>
#include <memory>
#include <vector>

#include "content/sky/sky_materials.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

inline constexpr float kSkyDomeRadius_m = 1500.0f;
inline constexpr int kDayPhaseCount = 3;

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

struct SkyAssets {
    engine::GameObject* dome = nullptr;  // layer 7; drawn behind everything
    engine::MeshRenderer* renderer = nullptr;
    std::array<MaterialList, kDayPhaseCount> materials;  // by DayPhase, two or more each
    std::array<PhaseLighting, kDayPhaseCount> lighting;  // by DayPhase
    // Road (with its rails and barrier), near props, far props: start white,
    // their main colour follows the phase tint.
    MaterialList environment;

    const MaterialList& MaterialsOf(DayPhase phase) const {
        return materials[static_cast<size_t>(phase)];
    }
};

// Builds the dome under `parent` (or as a root) showing the first day sky,
// and clears the render settings' skybox, which would cover the dome.
// Textures are baked once per process and quality.
SkyAssets BuildSky(int quality, engine::GameObject* parent = nullptr);

// Shows a phase completely: sky material `variant` (wrapped), the light's
// colour, direction and strength, the three ambient colours, the fog, and the
// tint of the environment. The game's phase change tints only the light, the
// ambient horizon band and the environment; this also sets what a scene
// starts with.
void ApplyDayPhase(const SkyAssets& sky, DayPhase phase, int variant, engine::Light* light);

}  // namespace content
