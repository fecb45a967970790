#pragma once
// The sky dome and the textures that dress it. The dome is a sphere seen
// from inside (faces point to its centre) with an equirectangular mapping:
// u goes once round the horizon, v from straight down (0) to straight up (1).
// It is meant to be drawn unlit and unfogged, behind everything.
#include <cstdint>
#include <vector>

#include "content/sky/sky_materials.hpp"
#include "engine/render/mesh.hpp"

namespace content {

engine::MeshData BuildSkyDome(float radius_m, int quality);

struct SkyImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from v = 0 upwards, 4 bytes a texel
};

// Bakes a sky material into a texture for the dome's mapping.
SkyImage BakeSkyTexture(const SkyMaterial& material, int width, int height);

// Colour of the baked sky seen along a unit direction, before quantising.
engine::Color SkyColor(const SkyMaterial& material, const engine::Vec3& direction);

}  // namespace content
