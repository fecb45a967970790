/*
 * Holds the fixed tables of skies and phase lighting and hands out views of them. Both tables have
 * static storage, so the returned spans and references stay valid for the whole run and callers
 * need not copy. The order of the entries matters: skies of one phase must be adjacent for
 * SkyMaterialsOf, and the lighting entries must follow the order of the DayPhase values for
 * LightingOf. In each lighting entry ambientEquator repeats tint, so a new tint has to be entered
 * twice.
 */
#include "content/sky/sky_materials.hpp"

#include "content/mesh/palette.hpp"

namespace content {
namespace {

using engine::Vec3;

// Grouped by phase, in phase order.
constexpr SkyMaterial kSkies[] = {
    {.name = "clear day",
     .phase = DayPhase::Day,
     .zenith = Hex(0x2A74DB),
     .horizon = Hex(0xC4E2FA),
     .ground = Hex(0x9DB6C9),
     .horizonFalloff = 0.55f,
     .sunDirection = Vec3(0.45f, 0.78f, -0.43f),
     .sunColor = Hex(0xFFFDF2),
     .sunSize_deg = 4.5f,
     .glowColor = Hex(0xFFF3CF),
     .glowSize_deg = 18.0f,
     .cloudCover = 0.18f,
     .cloudColor = Hex(0xFFFFFF),
     .starDensity = 0.0f,
     .seed = 11},
    {.name = "fair weather",
     .phase = DayPhase::Day,
     .zenith = Hex(0x3F8BE6),
     .horizon = Hex(0xD8ECFB),
     .ground = Hex(0xA4BCCE),
     .horizonFalloff = 0.6f,
     .sunDirection = Vec3(-0.3f, 0.72f, 0.62f),
     .sunColor = Hex(0xFFFBEA),
     .sunSize_deg = 4.0f,
     .glowColor = Hex(0xFFF1C8),
     .glowSize_deg = 14.0f,
     .cloudCover = 0.5f,
     .cloudColor = Hex(0xFAFCFF),
     .starDensity = 0.0f,
     .seed = 23},
    {.name = "golden hour",
     .phase = DayPhase::Evening,
     .zenith = Hex(0x3A4C8C),
     .horizon = Hex(0xFFB066),
     .ground = Hex(0x6E4C55),
     .horizonFalloff = 0.45f,
     .sunDirection = Vec3(-0.28f, 0.1f, 0.95f),
     .sunColor = Hex(0xFFE2A0),
     .sunSize_deg = 6.0f,
     .glowColor = Hex(0xFF9440),
     .glowSize_deg = 30.0f,
     .cloudCover = 0.3f,
     .cloudColor = Hex(0xF7A48A),
     .starDensity = 0.0f,
     .seed = 37},
    {.name = "dusk",
     .phase = DayPhase::Evening,
     .zenith = Hex(0x262E66),
     .horizon = Hex(0xF0745A),
     .ground = Hex(0x4A3748),
     .horizonFalloff = 0.4f,
     .sunDirection = Vec3(0.22f, 0.05f, 0.97f),
     .sunColor = Hex(0xFF9A5C),
     .sunSize_deg = 7.0f,
     .glowColor = Hex(0xE8584A),
     .glowSize_deg = 26.0f,
     .cloudCover = 0.22f,
     .cloudColor = Hex(0x9A6A9C),
     .starDensity = 0.15f,
     .seed = 41},
    {.name = "moonlit",
     .phase = DayPhase::Night,
     .zenith = Hex(0x0A1230),
     .horizon = Hex(0x26386A),
     .ground = Hex(0x0B101E),
     .horizonFalloff = 0.5f,
     .sunDirection = Vec3(0.3f, 0.45f, 0.84f),
     .sunColor = Hex(0xEAF2FF),
     .sunSize_deg = 3.5f,
     .glowColor = Hex(0x6F88C8),
     .glowSize_deg = 12.0f,
     .cloudCover = 0.15f,
     .cloudColor = Hex(0x2E3A62),
     .starDensity = 0.55f,
     .seed = 53},
    {.name = "starry",
     .phase = DayPhase::Night,
     .zenith = Hex(0x050919),
     .horizon = Hex(0x1A2452),
     .ground = Hex(0x070A14),
     .horizonFalloff = 0.5f,
     .sunDirection = Vec3(-0.4f, 0.6f, 0.69f),
     .sunColor = Hex(0xDCE6FF),
     .sunSize_deg = 2.5f,
     .glowColor = Hex(0x4A5E9A),
     .glowSize_deg = 8.0f,
     .cloudCover = 0.0f,
     .cloudColor = Hex(0x000000),
     .starDensity = 1.0f,
     .seed = 67},
};

// Light comes from the side of each phase's skies; ambient keeps the car's
// rear readable when the low evening sun is ahead of it.
constexpr PhaseLighting kLighting[] = {
    {.phase = DayPhase::Day,
     .tint = Hex(0xFFF6E6),
     .lightDirection = Vec3(-0.45f, -0.78f, 0.43f),
     .lightIntensity = 1.0f,
     .ambientSky = Hex(0xA8CCF0),
     .ambientEquator = Hex(0xFFF6E6),
     .ambientGround = Hex(0x6F8A5C),
     .fogColor = Hex(0xCBE2F6),
     .fogStart_m = 150.0f,
     .fogEnd_m = 800.0f},
    {.phase = DayPhase::Evening,
     .tint = Hex(0xFFB27A),
     .lightDirection = Vec3(0.28f, -0.3f, -0.91f),
     .lightIntensity = 0.9f,
     .ambientSky = Hex(0x8A7AB0),
     .ambientEquator = Hex(0xFFB27A),
     .ambientGround = Hex(0x5A4248),
     .fogColor = Hex(0xF0A67E),
     .fogStart_m = 110.0f,
     .fogEnd_m = 650.0f},
    {.phase = DayPhase::Night,
     .tint = Hex(0x5C6EA8),
     .lightDirection = Vec3(-0.3f, -0.45f, -0.84f),
     .lightIntensity = 0.55f,
     .ambientSky = Hex(0x26345C),
     .ambientEquator = Hex(0x5C6EA8),
     .ambientGround = Hex(0x12161F),
     .fogColor = Hex(0x1C2748),
     .fogStart_m = 80.0f,
     .fogEnd_m = 480.0f},
};

}  // namespace

std::span<const SkyMaterial> SkyMaterials() {
    return kSkies;
}

// Finds the run of entries with this phase by two scans, the first to its start and the second to
// its end. For Evening they stop at 2 and 4, giving "golden hour" and "dusk". An entry placed
// apart from its phase's run would be left out without any error.
std::span<const SkyMaterial> SkyMaterialsOf(DayPhase phase) {
    size_t first = 0;
    while (first < std::size(kSkies) && kSkies[first].phase != phase) ++first;
    size_t last = first;
    while (last < std::size(kSkies) && kSkies[last].phase == phase) ++last;
    // A phase with no entries leaves both indices at the table's size, which gives an empty span
    // rather than a bad one.
    return std::span<const SkyMaterial>(kSkies).subspan(first, last - first);
}

// Uses the phase's number as the index and does not look at the entry's own phase field, so a new
// DayPhase value needs an entry at the matching place. Light directions point away from the source
// while a sky's sunDirection points towards it: the day light (-0.45, -0.78, 0.43) is the "clear
// day" sun direction with its signs turned.
const PhaseLighting& LightingOf(DayPhase phase) {
    return kLighting[static_cast<int>(phase)];
}

}  // namespace content
