/*
 * Moves the object along a circle about the target and turns it by the same angle in one step, so
 * its view of the target does not change.
 */
#include "game/util/rotate_around.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace game {

void RotateAround::Update() {
    const float angle = kDegreesPerSecond * engine::Time::deltaTime() * engine::Mathf::Deg2Rad;
    // Positive angles turn +z towards +x.
    const engine::Quat turn = glm::angleAxis(angle, engine::kUp);
    engine::Transform& t = transform();
    const engine::DVec3 pivot = target->transform().position();
    const engine::DVec3 offset = t.position() - pivot;
    // The rotation is widened to double first, so the offset keeps its precision.
    const engine::DVec3 moved = engine::DVec3(glm::dmat3(glm::mat3_cast(turn)) * offset);
    t.SetPositionAndRotation(pivot + moved, turn * t.rotation());
}

}  // namespace game
