#pragma once
// Lays a list of chunks end to end every frame, each directly in front of the
// previous one, keeping the first chunk's x and y. A change to the first chunk
// carries through the whole list in the same frame.
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class Transform;
}

namespace game {

class ChunkPlacement : public engine::Component {
  public:
    std::vector<engine::GameObject*> roads;  // chunks with mesh renderers, in order

    // The first descendant of `parent` (depth first, in child order) tagged
    // `tag`, or null. `parent` itself is not tested.
    static engine::GameObject* GetChildObject(const engine::Transform& parent,
                                              std::string_view tag);

    // Writes two debug lines per placed chunk ("newZ: ", "pos: ").
    void Update() override;
};

}  // namespace game
