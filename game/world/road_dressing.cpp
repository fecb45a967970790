/*
 * Dresses a chunk as the next along the route, then moves the count on.
 */
#include "game/world/road_dressing.hpp"

#include "content/assembly/road_object.hpp"

namespace game {

void RoadDressing::Dress(engine::GameObject& chunk) {
    content::DressRoadChunkObject(chunk, nextChunk, seed, quality, route.StretchOf(nextChunk));
    ++nextChunk;
}

}  // namespace game
