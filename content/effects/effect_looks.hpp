#pragma once
// How the particle and trail effects look, as plain settings that the
// particle system and trail renderer are configured from.
#include <array>
#include <cstdint>
#include <span>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace content {

enum class Blend : uint8_t { Additive, Alpha };
enum class EmitShape : uint8_t { Point, Sphere, Cone };

struct ColorKey {
    float t;  // 0 at birth, 1 at death
    engine::Color color;
};

struct Burst {
    float time_s;
    int count;
};

struct ParticleLook {
    const char* name;
    Blend blend;
    int maxParticles;  // at the highest quality; lower levels scale it down
    bool looping;
    float duration_s;             // one cycle, or the whole effect when not looping
    float rate_per_s;             // continuous emission, 0 for burst-only effects
    std::array<Burst, 2> bursts;  // count 0 = unused
    float lifetimeMin_s, lifetimeMax_s;
    float speedMin_mps, speedMax_mps;
    EmitShape shape;
    engine::Vec3 direction;  // local emission axis
    float spread_deg;        // cone half-angle around the axis
    float radius_m;          // emitter size
    engine::Vec3 gravity_mps2;
    float drag;  // fraction of speed lost per second
    float sizeStart_m, sizeEnd_m;
    engine::Color startColor;  // multiplied with the colour over life
    std::array<ColorKey, 3> colorOverLife;
    bool worldSpace;  // particles stay behind when the emitter moves
};

struct TrailLook {
    const char* name;
    Blend blend;
    float widthStart_m, widthEnd_m;
    float lifetime_s;           // how long a point of the ribbon lasts
    float minVertexDistance_m;  // new ribbon point after this much travel
    engine::Color colorStart, colorEnd;
    float lift_m;  // above the road, against z-fighting
};

enum class Effect : uint8_t {
    NitroFlame,
    NitroGlow,
    GearBurst,
    ContactSpark,
    CollisionBurst,
    NitroPickupBurst,
    CoinPickupBurst,
    StarPickupBurst,
    ColourPickupBurst,
    PaintBurst,
    kCount
};

const ParticleLook& LookOf(Effect effect);
std::span<const ParticleLook> ParticleLooks();
const TrailLook& SkidMarkLook();

// The solid flame cone shown at each exhaust with the particles, pointing
// along -z from its origin; meant for additive blending.
engine::MeshData BuildFlameCone(int quality);
// A soft dark disc for the car's blob shadow, 1 m across, alpha falling to
// zero at the rim; scale it to the car.
engine::MeshData BuildBlobShadow(int quality);

}  // namespace content
