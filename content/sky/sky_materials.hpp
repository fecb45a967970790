#pragma once
// The looks of the sky for each phase of the day, and the light, ambient and
// fog that go with them.
#include <cstdint>
#include <span>

#include "engine/core/math.hpp"

namespace content {

enum class DayPhase : uint8_t { Day, Evening, Night };

struct SkyMaterial {
    const char* name;
    DayPhase phase;
    engine::Color zenith, horizon, ground;
    float horizonFalloff;       // exponent of the horizon-to-zenith blend; larger hugs the horizon
    engine::Vec3 sunDirection;  // towards the sun or moon, world space
    engine::Color sunColor;
    float sunSize_deg;  // apparent diameter of the disc
    engine::Color glowColor;
    float glowSize_deg;  // width of the halo around the disc
    float cloudCover;    // 0 clear .. 1 overcast
    engine::Color cloudColor;
    float starDensity;  // 0 none .. 1 a rich night sky
    uint32_t seed;      // clouds and stars
};

// Per phase: the colour the phase change tints the light, the ambient
// equator and the environment materials with, plus the rest of the setting.
struct PhaseLighting {
    DayPhase phase;
    engine::Color tint;
    engine::Vec3 lightDirection;  // the way the light travels
    float lightIntensity;
    engine::Color ambientSky, ambientEquator, ambientGround;
    engine::Color fogColor;
    float fogStart_m, fogEnd_m;
};

std::span<const SkyMaterial> SkyMaterials();
// The materials of one phase, in table order; at least two per phase.
std::span<const SkyMaterial> SkyMaterialsOf(DayPhase phase);
const PhaseLighting& LightingOf(DayPhase phase);

}  // namespace content
