#pragma once
// Collectables placed in the lanes: big, saturated and simple so each reads
// from 100 m, with an idle motion that makes them catch the eye.
#include <string>

#include "content/cars/car_model.hpp"
#include "engine/render/mesh.hpp"

namespace content {

// Same values as the game's pickup types.
enum class PickupKind { Nitro = 0, Colour = 1, Coin = 2, Star = 3 };
inline constexpr int kPickupKindCount = 4;

// Motion relative to the pickup's resting place, applied every frame.
struct IdleMotion {
    float spin_deg_per_s;  // about the world's up axis
    float bobAmplitude_m;  // vertical sine offset
    float bobFrequency_hz;
    float hoverHeight_m;  // centre height above the road
    float pulseScale;     // scale swings between 1 and 1 + pulseScale at the bob rate
};

struct PickupModel {
    PickupKind kind;
    std::string name;
    engine::MeshData mesh;  // centred on its own origin
    IdleMotion motion;
    BoxShape trigger;    // relative to the pickup's origin
    engine::Color glow;  // colour of its burst and halo
};

PickupModel BuildPickup(PickupKind kind, int quality);

}  // namespace content
