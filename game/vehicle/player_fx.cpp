/*
 * Switches one car body's lamps, trails and particles at the driving model's request, and plays
 * contact sparks from a pool that Start builds once. The enable and disable calls set a state, so
 * repeating them every frame is harmless, while the gear and collision calls start bursts. Brake
 * lamps skip the memory test that the other enabling calls make.
 */
#include "game/vehicle/player_fx.hpp"

#include "engine/platform/device.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"

namespace game {

bool PlayerFx::EffectsAllowed() {
    // Asked on every enabling call; a device with exactly kHighMemoryMb passes.
    return engine::Device::Current().systemMemoryMb() >= kHighMemoryMb;
}

void PlayerFx::SetActive(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* o : objects) o->SetActive(active);
}

void PlayerFx::Start() {
    allContactParticles = &engine::CreateObject("All Contact Particles", &gameObject());
    for (int i = 0; i < maximumContactSparkle; ++i) {
        engine::GameObject& spark =
            engine::Instantiate(contactSparkle, transform().position(), engine::Quat(1, 0, 0, 0));
        spark.transform().SetParent(&allContactParticles->transform(), true);
        auto* effect = spark.GetComponent<engine::ParticleSystem>();
        // Keeps the new spark quiet until CollisionParticles moves it to a contact point and turns
        // emission on.
        effect->emission.enabled = false;
        contactSparkeList.push_back(effect);
    }
}

void PlayerFx::EnableBrakeLights() {
    SetActive(brakeLights, true);
}
void PlayerFx::DisableBrakeLights() {
    SetActive(brakeLights, false);
}

void PlayerFx::EnableSkidmarks() {
    if (!EffectsAllowed()) return;
    for (engine::TrailRenderer* t : skidmarks) t->emitting = true;
}

void PlayerFx::EnableLeftSkidmark() {
    // The memory test does not cover the index: skidmarks must hold at least two trails, left
    // first, for this and the right-hand call.
    if (EffectsAllowed()) skidmarks[0]->emitting = true;
}

void PlayerFx::EnableRightSkidmark() {
    if (EffectsAllowed()) skidmarks[1]->emitting = true;
}

void PlayerFx::DisableSkidmarks() {
    for (engine::TrailRenderer* t : skidmarks) t->emitting = false;
}

void PlayerFx::EnableFlamesOnly() {
    if (!EffectsAllowed()) return;
    // Leaves goldenParticleEffect as it is; EnableAllNosParticles switches that on itself before
    // calling here.
    SetActive(flames, true);
    SetActive(nosBodies, true);
}

void PlayerFx::EnableAllNosParticles() {
    if (!EffectsAllowed()) return;
    goldenParticleEffect->SetActive(true);
    EnableFlamesOnly();
}

void PlayerFx::DisableAllNosParticles() {
    // Undoes both enabling variants, so the caller need not remember which one ran.
    goldenParticleEffect->SetActive(false);
    SetActive(flames, false);
    SetActive(nosBodies, false);
}

// Walks the pool from the start and stops at the first spark still playing:
// an idle pool bursts all at once, a busy first spark shows nothing.
void PlayerFx::CollisionParticles(const engine::DVec3& contactPoint) {
    if (!EffectsAllowed()) return;
    for (engine::ParticleSystem* spark : contactSparkeList) {
        if (spark->isPlaying()) return;
        spark->transform().SetPosition(contactPoint);
        spark->emission.enabled = true;
        spark->Play();
    }
}

void PlayerFx::PlayGearVFX() {
    if (!EffectsAllowed()) return;
    for (engine::ParticleSystem* burst : gearVFX) burst->Play();
}

}  // namespace game
