#pragma once
// What the road streaming needs to know about a chunk, and the layout rules
// that keep the road unbroken ahead of the chase camera.
#include "engine/core/game_object.hpp"

namespace game {

// Consecutive chunks overlap by this much, so no seam opens between them.
inline constexpr float kChunkOverlap_m = 0.01f;

// The chunk's length: its mesh renderer's world bounds along z. A chunk without
// a renderer measures 0 (and gets a warning): that is a scene error.
float ChunkLengthAlongZ(const engine::GameObject& chunk);

// Where each chunk's "Respawn" trigger sits, from the chunk's origin. The car
// crosses chunk k's trigger once the chase camera (at most about 8.5 m behind
// the car) has left chunk k-1, the rearmost, which is then recycled.
inline constexpr float kRespawnTriggerLocalZ_m = 20.0f;
// Deeper than a fixed step's travel at top speed (62.5 m/s x 0.02 s), so no
// step jumps over the volume.
inline constexpr float kRespawnTriggerDepth_m = 5.0f;
// How far the camera may sit ahead of the car (the hood view).
inline constexpr float kCameraLeadMax_m = 3.0f;

// Chunks of `chunkLength_m` the pool needs so that, with the triggers above,
// the road always reaches `viewDistance_m` beyond the camera.
int RoadChunksToFill(float viewDistance_m, float chunkLength_m);

}  // namespace game
