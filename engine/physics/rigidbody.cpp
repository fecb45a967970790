/*
 * Finds the physics world on enable and tells it, if there is one, that the bodies changed.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

void Rigidbody::OnEnable() {
    world_ = gameObject().engine().FindService<PhysicsWorld>();
    if (world_) world_->BodiesChanged();
}

void Rigidbody::OnDisable() {
    if (world_) world_->BodiesChanged();
}

}  // namespace engine
