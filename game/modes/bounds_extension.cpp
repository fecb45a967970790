/*
 * Clamps the position axis by axis into the target box, which yields the box's nearest point, or
 * the position itself when already inside, then tests that point against the other box.
 */
#include "game/modes/bounds_extension.hpp"

#include <glm/common.hpp>

#include "engine/core/transform.hpp"

namespace game {

bool BoundsExtension::ContainBounds(const engine::Transform& t, const engine::WorldBounds& bounds,
                                    const engine::WorldBounds& target) {
    const engine::DVec3 nearest = glm::clamp(t.position(), target.min(), target.max());
    return bounds.Contains(nearest);
}

}  // namespace game
