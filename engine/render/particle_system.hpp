#pragma once
// A particle effect simulated on the CPU and drawn as camera-facing quads:
// flames, sparks, bursts. Particles leave a cone along the object's +z.
// Simulation runs in Update with scaled time, so effects freeze while the
// game is paused; it needs no renderer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace engine {

// A value drawn uniformly between min and max for each particle.
struct RandomRange {
    float min = 0.0f;
    float max = 0.0f;
    RandomRange() = default;
    RandomRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
    RandomRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0.0f;  // seconds after the start of each cycle
    int count = 10;
};

enum class SimulationSpace : uint8_t {
    Local,  // particles move with the object
    World,  // particles stay where they were emitted
};

class ParticleSystem : public Component {
  public:
    struct Particle {
        Vec3 position;  // object space (Local) or relative to worldOrigin() (World)
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    // --- Main ---
    float duration = 1.0f;  // seconds per cycle
    bool loop = true;
    bool playOnAwake = true;  // starts each time the object becomes active
    RandomRange startLifetime{1.0f};
    RandomRange startSpeed{5.0f};
    RandomRange startSize{0.5f};
    Color startColor{1.0f};
    Vec3 startVelocity{0.0f};  // added to each particle's cone velocity, in the space below
    Vec3 gravity{0.0f};        // world units per second squared, world axes
    int maxParticles = 100;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // --- Emission ---
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<ParticleBurst> bursts;
    } emission;
    // --- Shape: a cone along +z ---
    float coneAngle = 25.0f;  // degrees from the axis
    float coneRadius = 0.1f;  // radius of the emitting disc
    // --- Over lifetime (linear from birth to death) ---
    float endSizeScale = 1.0f;
    Color startColorOverLife{1.0f};
    Color endColorOverLife{1.0f, 1.0f, 1.0f, 0.0f};
    // --- Look ---
    BlendMode blend = BlendMode::Additive;
    std::shared_ptr<Texture> texture;  // none: a soft round spot

    // Starts (or restarts) a cycle from the beginning.
    void Play();
    // Stops emitting; particles already out live on and fade.
    void Stop();
    void Clear();
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    // From Play until Stop, or until a non-looping cycle is over and its
    // last particle has died.
    bool isPlaying() const { return playing_; }
    // The longest a non-looping cycle plays: its last particle can be born at
    // the end of the cycle and live the longest lifetime.
    float oneShotSeconds() const { return duration + startLifetime.max; }
    bool isEmitting() const { return playing_ && emitting_ && emission.enabled; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // World position that World-space particle positions are relative to.
    const DVec3& worldOrigin() const { return worldOrigin_; }

    // Advances the simulation; Update calls it with the frame's scaled time.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void EmitOne();
    void EmitDue(float from, float to, float particleScale);
    void FollowTransform();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    DVec3 worldOrigin_{0.0};
    uint64_t randomState_ = 0;
};

}  // namespace engine
