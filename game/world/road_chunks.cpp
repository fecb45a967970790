#include "game/world/road_chunks.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

float ChunkLengthAlongZ(const engine::GameObject& chunk) {
    const auto* renderer = chunk.GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Warn("road chunk '" + chunk.name() + "' has no mesh renderer to measure");
        return 0.0f;
    }
    return 2.0f * renderer->placement().boundsExtents.z;
}

int RoadChunksToFill(float viewDistance_m, float chunkLength_m) {
    // Just before the next trigger the camera is one pitch plus the trigger's
    // offset into the chunk behind the car's chunk start; the chunks from there
    // on must reach the view distance beyond it.
    const float pitch = chunkLength_m - kChunkOverlap_m;
    const float reach = viewDistance_m + kRespawnTriggerLocalZ_m + kCameraLeadMax_m;
    return 1 + static_cast<int>(std::ceil(reach / pitch));
}

}  // namespace game
