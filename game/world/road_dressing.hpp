#pragma once
// Dresses each road chunk for the stretch of road it is laid on: the chunks
// are a fixed pool, so the one lifted to the front takes the next chunk's
// place, ground and props from the route.
#include "engine/core/component.hpp"
#include "game/world/place_route.hpp"

namespace game {

class RoadDressing : public engine::Component {
  public:
    PlaceRoute route = PlaceRoute::OnePlace(content::Place::Countryside);
    uint64_t seed = 1;
    int quality = 2;
    int nextChunk = 0;  // the chunk index the next laid chunk becomes

    // Hooked to the road spawner's chunk laid in front.
    void Dress(engine::GameObject& chunk);
};

}  // namespace game
