#include "game/world/road_spawner.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "game/world/road_chunks.hpp"

namespace game {

void RoadSpawner::SpawnRoad() {
    if (roads.size() < 2) return;
    // Rotating in place keeps the list's storage: recycling allocates nothing.
    std::rotate(roads.begin(), roads.begin() + 1, roads.end());
    engine::GameObject& moved = *roads.back();
    const engine::GameObject& front = *roads[roads.size() - 2];
    // The gap is sized by the chunk the moved one is laid in front of.
    roadLength = ChunkLengthAlongZ(front) - kChunkOverlap_m;
    moved.transform().SetPosition({0.0, 0.0, front.transform().position().z + roadLength});
    if (onChunkLaid) onChunkLaid(moved);
}

}  // namespace game
