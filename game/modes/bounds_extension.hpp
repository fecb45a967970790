#pragma once
// Bounds queries the challenge scenery uses.
#include "engine/physics/box_geometry.hpp"

namespace engine {
class Transform;
}

namespace game {

struct BoundsExtension {
    // True when `bounds` holds the point of `target` nearest to `t`'s world position.
    static bool ContainBounds(const engine::Transform& t, const engine::WorldBounds& bounds,
                              const engine::WorldBounds& target);
};

}  // namespace game
