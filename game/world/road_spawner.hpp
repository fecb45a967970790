#pragma once
// The endless road: a fixed pool of chunks laid end to end along +z. Each
// "Respawn" trigger the car enters lifts the rearmost chunk and lays it down in
// front of the frontmost one, so nothing is created or destroyed while driving.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"

namespace game {

class RoadSpawner : public engine::Component {
  public:
    // Index 0 is the rearmost chunk, the last entry the frontmost; the scene
    // supplies them in driving order. Each carries a mesh renderer whose world
    // bounds along z are its length.
    std::vector<engine::GameObject*> roads;

    // Called by the player car on each "Respawn" trigger: moves the rearmost
    // chunk to (0, 0, front z + front length - overlap). With fewer than two
    // chunks there is nothing to lay in front of, and nothing moves.
    void SpawnRoad();
    // Told of each chunk just laid in front, to dress it for its stretch of road.
    std::function<void(engine::GameObject& chunk)> onChunkLaid;

  private:
    float roadLength = 0.0f;  // the length used by the last SpawnRoad
};

}  // namespace game
