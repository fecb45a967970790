/*
 * Cycles the sky, light and ambient colours through the slots of _materials. ChangeSkybox advances
 * index and hands the slot's phase to Apply, which swaps everything at once and starts a
 * countdown. Update runs that down, draws the following phase's sky into upcoming_ and prepares
 * its texture, so the next Apply can take it instead of drawing on the spot. directionalLight and
 * _renderer must be set before the first Apply.
 */
#include "game/world/skybox_blender.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/texture.hpp"

namespace game {

void SkyboxBlender::Start() {
    // From -1 the step lands on slot 0, which is day.
    index = -1;
    ChangeSkybox();
}

void SkyboxBlender::Update() {
    if (prepareNextIn_ < 0.0f) return;
    // Unscaled time keeps slow motion from stretching the wait.
    prepareNextIn_ -= engine::Time::unscaledDeltaTime();
    if (prepareNextIn_ >= 0.0f) return;
    prepareNextIn_ = -1.0f;
    // The next phase's look is drawn now rather than at the change, so only
    // that one bakes ahead.
    const int next = index + 1 < static_cast<int>(_materials.size()) ? index + 1 : 0;
    upcoming_ = Draw(PhaseOfSlot(next));
    if (upcoming_ && upcoming_->mainTexture) upcoming_->mainTexture->Prepare();
}

std::shared_ptr<engine::Material> SkyboxBlender::Draw(Phase phase) const {
    const Materials& candidates = CandidatesOf(phase);
    if (candidates.empty()) return nullptr;
    return candidates[engine::Random::Looks().Range(0, static_cast<int>(candidates.size()))];
}

void SkyboxBlender::ChangeSkybox() {
    if (_materials.empty()) {
        engine::Log::Warn("SkyboxBlender has no sky slots; the sky stays as it is");
        return;
    }
    // With four slots index runs 0, 1, 2, 3, 0: day, evening, night, day and day again.
    index = index + 1 < static_cast<int>(_materials.size()) ? index + 1 : 0;
    Apply(PhaseOfSlot(index), index);
}

// Slots past the night are daytime again.
SkyboxBlender::Phase SkyboxBlender::PhaseOfSlot(int slot) {
    return slot == 1 ? kEvening : slot == 2 ? kNight : kDay;
}

const SkyboxBlender::Materials& SkyboxBlender::CandidatesOf(Phase phase) const {
    const Materials* sets[] = {&dayMaterials, &eveningMaterials, &nightMaterials};
    // Phase values are the array positions, so the order must match the enum; the colour and look
    // arrays in Apply rely on the same.
    return *sets[phase];
}

void SkyboxBlender::Apply(Phase phase, int slot) {
    const engine::Color colors[] = {dayColor, eveningColor, nightColor};
    const Materials& candidates = CandidatesOf(phase);
    const engine::Color& color = colors[phase];
    // An empty set keeps the slot's last sky rather than reading past the end.
    if (candidates.empty()) {
        engine::Log::Warn("SkyboxBlender has no sky materials for this phase");
    } else {
        // A change before the countdown ends finds upcoming_ null and draws now; the search also
        // drops a sky no longer among the phase's candidates.
        const bool drawnAhead =
            upcoming_ && std::ranges::find(candidates, upcoming_) != candidates.end();
        _materials[slot] = drawnAhead ? upcoming_ : Draw(phase);
    }
    upcoming_ = nullptr;
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.ambientEquatorColor = color;
    directionalLight->color = color;
    for (const auto& material : _environmentMaterials) material->color = color;
    _renderer->sharedMaterial = _materials[index];
    if (_materials[index] && _materials[index]->mainTexture) {
        _materials[index]->mainTexture->Prepare();
    }
    // Comes after the slot is filled, so the new sky is kept even when other phases list it too.
    ReleaseSkiesBut({_materials[index]});
    prepareNextIn_ = kPrepareNextAfterSeconds;
    const std::optional<PhaseLook>* looks[] = {&dayLook, &eveningLook, &nightLook};
    const std::optional<PhaseLook>& look = *looks[phase];
    currentColor_ = color;
    ++phasesShown_;
    // Points into the optional member itself, so later edits to that look show through
    // CurrentLook.
    currentLook_ = look ? &*look : nullptr;
    if (look) ApplyLook(*look);
}

void SkyboxBlender::ReleaseSkiesBut(const Materials& kept) const {
    for (const Materials* set : {&dayMaterials, &eveningMaterials, &nightMaterials}) {
        for (const auto& material : *set) {
            if (!material || !material->mainTexture ||
                std::ranges::find(kept, material) != kept.end())
                continue;
            material->mainTexture->Release();
        }
    }
}

// The ambient equator colour is left to Apply, which sets it from the phase colour even without a
// look.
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
