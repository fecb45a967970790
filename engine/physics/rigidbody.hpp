#pragma once
// Marks an object (and the colliders on it and its children) as a body that
// takes part in contact events. There are no forces or velocities: the game
// moves bodies by their transforms. A non-kinematic body is the one thing the
// physics world moves, out of the solid colliders it overlaps.
#include "engine/core/component.hpp"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
  public:
    // A kinematic body gets trigger events but no collision events or push
    // against static and kinematic colliders. A change takes effect at the next step.
    bool isKinematic = false;

    // The colliders below look their body up again when one comes or goes.
    void OnEnable() final;
    void OnDisable() final;

  private:
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
