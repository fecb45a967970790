/*
 * Ages, moves and emits particles held in one unordered vector. Play() resets the cycle and emits
 * the bursts at time 0; after that Simulate() re-bases the origin, moves what is alive, and hands
 * the elapsed part of the cycle to EmitDue(), which calls EmitOne() for each particle. playing_
 * outlasts emitting_ in a non-looping effect, until the last particle is gone.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_world.hpp"

namespace engine {
namespace {

// Effects draw their own random numbers so that adding one never changes the
// game's seeded sequence.
uint64_t nextSeed = 0x9e3779b97f4a7c15ull;

}  // namespace

float ParticleSystem::Random01() {
    // Zero marks an unseeded state, and xorshift could not leave it; the | 1u keeps the seed from
    // being zero.
    if (randomState_ == 0) randomState_ = (nextSeed += 0x9e3779b97f4a7c15ull) | 1u;
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 7;
    randomState_ ^= randomState_ << 17;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and does not round up to
    // 1.
    return static_cast<float>(randomState_ >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    particles_.clear();
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    worldOrigin_ = transform().position();
    // Bursts at time 0 leave at once, so a contact shows sparks the frame it happens.
    EmitDue(-1.0f, 0.0f, QualityFor(CurrentQualityLevel()).particleScale);
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (particles_.capacity() < static_cast<size_t>(maxParticles)) {
        particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    }
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped; living ones are not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    auto draw = [this](const RandomRange& r) { return r.min + (r.max - r.min) * Random01(); };
    // A direction inside the cone and a start point on its disc, in object axes.
    const float spread = std::tan(coneAngle * Mathf::Deg2Rad);
    const float angle = Random01() * 6.2831853f;
    // The square root spreads points evenly over the disc. Without it half of them would land
    // inside half the radius, which is only a quarter of the area.
    const float radial = std::sqrt(Random01());
    const Vec3 disc(std::cos(angle) * radial, std::sin(angle) * radial, 0.0f);
    // The tilt grows with the distance from the disc's centre: the middle goes straight along +z,
    // the rim leans by the full coneAngle.
    const Vec3 direction = glm::normalize(Vec3(disc.x * spread, disc.y * spread, 1.0f));
    Vec3 position = disc * coneRadius;
    Vec3 velocity = direction * draw(startSpeed) + startVelocity;
    if (simulationSpace == SimulationSpace::World) {
        const Quat rotation = transform().rotation();
        // The subtraction is done in doubles and only the small difference becomes a float.
        position = Vec3(transform().position() - worldOrigin_) + rotation * position;
        velocity = rotation * velocity;
    }
    particles_.push_back({.position = position,
                          .velocity = velocity,
                          .age = 0.0f,
                          .lifetime = std::max(draw(startLifetime), 1e-3f),
                          .size = draw(startSize),
                          .color = startColor});
}

// Emits what falls due in the cycle interval (from, to]: bursts and the rate.
void ParticleSystem::EmitDue(float from, float to, float particleScale) {
    if (!emission.enabled || !emitting_) return;
    for (const ParticleBurst& burst : emission.bursts) {
        // The interval is open at the start, so a burst on a step boundary fires in one step only;
        // a from of -1 lets bursts at time 0 through.
        if (burst.time > from && burst.time <= to) {
            // Scaling keeps at least one particle: a count of 1 at 0.35 rounds to 0 and is raised
            // to 1.
            const int count =
                std::max(1, static_cast<int>(std::lround(burst.count * particleScale)));
            for (int i = 0; i < count; ++i) EmitOne();
        }
    }
    // The fraction carries over between steps: a rate of 10 at 60 steps a second adds 0.167, so
    // about every sixth step emits one. Clamping from to 0 keeps the -1 of the burst calls from
    // counting as time.
    rateCarry_ += std::max(to - std::max(from, 0.0f), 0.0f) * emission.rateOverTime * particleScale;
    while (rateCarry_ >= 1.0f) {
        rateCarry_ -= 1.0f;
        EmitOne();
    }
}

// World-space particles keep their world positions while the origin follows
// the object, so their float offsets stay small on a long drive.
void ParticleSystem::FollowTransform() {
    if (simulationSpace != SimulationSpace::World) return;
    const DVec3 now = transform().position();
    const Vec3 shift = Vec3(now - worldOrigin_);
    if (shift == Vec3(0.0f)) return;
    for (Particle& p : particles_) p.position -= shift;
    worldOrigin_ = now;
}

void ParticleSystem::Simulate(float seconds) {
    FollowTransform();
    // Gravity is given in world axes, so Local particles need it turned into object axes.
    const Vec3 pull = simulationSpace == SimulationSpace::World
                          ? gravity
                          : glm::inverse(transform().rotation()) * gravity;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is aged in this
            // step too. Order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += pull * seconds;
        p.position += p.velocity * seconds;
        ++i;
    }
    if (playing_ && emitting_) {
        const float scale = QualityFor(CurrentQualityLevel()).particleScale;
        float from = cycleTime_;
        float to = cycleTime_ + seconds;
        // A step may cross the end of a cycle. With duration 1, cycleTime_ 0.9 and a step of 0.3
        // it emits (0.9, 1], the bursts at 0, then (0, 0.2].
        while (to > duration && duration > 0.0f) {
            EmitDue(from, duration, scale);
            if (!loop) {
                emitting_ = false;
                break;
            }
            from = 0.0f;
            to -= duration;
            EmitDue(-1.0f, 0.0f, scale);  // bursts at the start of the new cycle
        }
        if (emitting_) EmitDue(from, to, scale);
        cycleTime_ = emitting_ ? to : duration;
    }
    if (playing_ && !emitting_ && !loop && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::OnEnable() {
    RenderWorld::Enter(RenderWorld::Of(gameObject().engine()).particleSystems, this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    RenderWorld::Leave(RenderWorld::Of(gameObject().engine()).particleSystems, this);
    // Stopped and emptied, the effect shows no old particles when it is enabled again.
    Stop();
    Clear();
}

}  // namespace engine
