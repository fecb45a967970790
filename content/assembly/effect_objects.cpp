#include "content/assembly/effect_objects.hpp"

#include <algorithm>
#include <cmath>

#include "content/assembly/effect_aim.hpp"
#include "content/assembly/shared_assets.hpp"

namespace content {
namespace {

using engine::Vec3;

// The widest cone the system's emitter shape spreads well.
constexpr float kWidestCone_deg = 80.0f;

engine::BlendMode BlendOf(Blend blend) {
    return blend == Blend::Additive ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
}

// The start of the ramp is the first key at full strength before the last, so
// a look that fades in (alpha 0 at birth) still shows.
const ColorKey& RampStart(const ParticleLook& look) {
    const auto& keys = look.colorOverLife;
    const ColorKey* best = &keys[0];
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        if (keys[i].color.a > best->color.a + 1e-3f) best = &keys[i];
    }
    return *best;
}

}  // namespace

void ApplyLook(engine::ParticleSystem& s, const ParticleLook& look) {
    s.duration = look.duration_s;
    s.loop = look.looping;
    s.maxParticles = look.maxParticles;
    s.startLifetime = engine::RandomRange(look.lifetimeMin_s, look.lifetimeMax_s);
    // Drag slows particles over their life; starting slower covers about the same ground.
    const float meanLife = 0.5f * (look.lifetimeMin_s + look.lifetimeMax_s);
    const float drag = 1.0f / (1.0f + look.drag * meanLife * 0.5f);
    s.startSpeed = engine::RandomRange(look.speedMin_mps * drag, look.speedMax_mps * drag);
    s.startSize = engine::RandomRange(look.sizeStart_m);
    s.endSizeScale = look.sizeStart_m > 0.0f ? look.sizeEnd_m / look.sizeStart_m : 1.0f;
    s.startColor = look.startColor;
    s.startColorOverLife = RampStart(look).color;
    s.endColorOverLife = look.colorOverLife.back().color;
    s.gravity = look.gravity_mps2;
    s.simulationSpace =
        look.worldSpace ? engine::SimulationSpace::World : engine::SimulationSpace::Local;
    s.emission.rateOverTime = look.rate_per_s;
    s.emission.bursts.clear();
    for (const Burst& b : look.bursts) {
        if (b.count > 0) s.emission.bursts.push_back({.time = b.time_s, .count = b.count});
    }
    const bool point = look.shape == EmitShape::Point;
    s.coneAngle = std::min(look.spread_deg, kWidestCone_deg);
    s.coneRadius = point ? 0.0f : look.radius_m;
    s.blend = BlendOf(look.blend);
}

void ApplyLook(engine::TrailRenderer& t, const TrailLook& look) {
    t.time = look.lifetime_s;
    t.startWidth = look.widthStart_m;
    t.endWidth = look.widthEnd_m;
    t.startColor = look.colorStart;
    t.endColor = look.colorEnd;
    t.minVertexDistance = look.minVertexDistance_m;
    t.alignment = engine::TrailAlignment::Flat;
    t.blend = BlendOf(look.blend);
    // Enough points for the whole lifetime at motorway speed.
    t.maxPoints = std::max(
        16, static_cast<int>(std::ceil(look.lifetime_s * 60.0f / look.minVertexDistance_m)));
}

engine::ParticleSystem& CreateEffect(Effect effect, engine::GameObject* parent, bool playOnAwake) {
    // No hooks run until the whole object is put together (a live scene would
    // otherwise start effects before their settings are in).
    engine::Engine::BuildScope scope(engine::Engine::Current());
    const ParticleLook& look = LookOf(effect);
    engine::GameObject& o = engine::CreateObject(look.name, parent);
    o.transform().SetLocalRotation(TurnForwardTo(look.direction));
    auto& system = o.AddComponent<engine::ParticleSystem>();
    ApplyLook(system, look);
    system.playOnAwake = playOnAwake;
    return system;
}

engine::Prefab EffectPrefab(Effect effect, bool playOnAwake) {
    return {.name = LookOf(effect).name, .build = [effect, playOnAwake]() -> engine::GameObject& {
                engine::ParticleSystem& system = CreateEffect(effect, nullptr, playOnAwake);
                // Instantiate replaces the pose the builder set; the aim comes back in Awake.
                system.gameObject().AddComponent<EffectAim>(system.transform().localRotation());
                return system.gameObject();
            }};
}

}  // namespace content
