#pragma once
// Particle systems and trails set up from the effect looks.
#include "content/effects/effect_looks.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"

namespace content {

// The particle system has one emission cone and a two-key colour ramp, so a
// look's sphere becomes a wide cone about its axis, its three colour keys the
// brightest early key and the last, and its drag a slower start speed.
void ApplyLook(engine::ParticleSystem& system, const ParticleLook& look);
void ApplyLook(engine::TrailRenderer& trail, const TrailLook& look);

// A child of `parent` (or a root) showing `effect`, turned so the look's
// direction is the system's axis in the parent's space.
engine::ParticleSystem& CreateEffect(Effect effect, engine::GameObject* parent, bool playOnAwake);

// A template of an effect spawned during play; how long a copy stays is the
// spawner's business.
engine::Prefab EffectPrefab(Effect effect, bool playOnAwake);

}  // namespace content
