#include "game/world/skybox_blender.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace game {

void SkyboxBlender::Start() {
    index = -1;
    ChangeSkybox();
}

void SkyboxBlender::ChangeSkybox() {
    if (_materials.empty()) {
        engine::Log::Warn("SkyboxBlender has no sky slots; the sky stays as it is");
        return;
    }
    const int old = index;
    index = old + 1;
    if (index >= static_cast<int>(_materials.size())) {
        index = 0;
        Apply(kDay, 0);
    } else if (old == -1) {
        Apply(kDay, 0);
    } else if (old == 0) {
        Apply(kEvening, 1);
    } else if (old == 1) {
        Apply(kNight, 2);
    } else {
        Apply(kDay, index);
    }
}

void SkyboxBlender::Apply(Phase phase, int slot) {
    const Materials* sets[] = {&dayMaterials, &eveningMaterials, &nightMaterials};
    const engine::Color colors[] = {dayColor, eveningColor, nightColor};
    const Materials& candidates = *sets[phase];
    const engine::Color& color = colors[phase];
    // An empty set keeps the slot's last sky rather than reading past the end.
    if (candidates.empty()) {
        engine::Log::Warn("SkyboxBlender has no sky materials for this phase");
    } else {
        _materials[slot] =
            candidates[engine::Random::Looks().Range(0, static_cast<int>(candidates.size()))];
    }
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.ambientEquatorColor = color;
    directionalLight->color = color;
    for (const auto& material : _environmentMaterials) material->color = color;
    _renderer->sharedMaterial = _materials[index];
    const std::optional<PhaseLook>* looks[] = {&dayLook, &eveningLook, &nightLook};
    const std::optional<PhaseLook>& look = *looks[phase];
    currentLook_ = look ? &*look : nullptr;
    if (look) ApplyLook(*look);
}

void SkyboxBlender::ApplyLook(const PhaseLook& look) {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.ambientSkyColor = look.ambientSky;
    settings.ambientGroundColor = look.ambientGround;
    settings.fogColor = look.fogColor;
    settings.fogStartDistance = look.fogStart_m;
    settings.fogEndDistance = look.fogEnd_m;
    directionalLight->intensity = look.lightIntensity;
    directionalLight->transform().SetRotation(look.lightRotation);
}

}  // namespace game
