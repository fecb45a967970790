/*
 * Each frame turns the object by speed times the unscaled frame time, about the axis whose index
 * _axis holds.
 */
#include "game/util/rotate.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace game {

void Rotate::Update() {
    engine::Vec3 euler{0.0f};
    euler[_axis] = speed * engine::Time::unscaledDeltaTime();
    transform().Rotate(euler);
}

}  // namespace game
