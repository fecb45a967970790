#pragma once
// The physics service: add one with engine.AddService(std::make_unique<PhysicsWorld>()).
// After each fixed step's FixedUpdate hooks it syncs the colliders that moved,
// finds the overlapping pairs (Bullet's broadphase and narrowphase), sends the
// trigger and collision events, and pushes non-kinematic bodies out of solid
// colliders. Nothing else moves: the game moves objects by their transforms.
//
// Who gets what, for a pair of colliders on different bodies (colliders of
// one body never meet):
//   - one is a trigger and at least one has a body: OnTriggerEnter on the first
//     step of the overlap, OnTriggerStay on every step of it (the first
//     included), OnTriggerExit on the first step without it;
//   - both solid and at least one on a non-kinematic body: OnCollisionEnter
//     once, when the contact begins;
//   - otherwise nothing.
// Events go to the components of each collider's object and of its body's
// object. A collider that is disabled, deactivated or destroyed ends its pairs
// without an exit.
#include <memory>

#include "engine/core/subsystem.hpp"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public Subsystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep() override;
    // Colliders of the unloaded scene leave through their OnDisable; their slots
    // and boxes go before the next scene is built.
    void SceneUnloaded() override;

    // Pairs whose layers are set not to collide get no events and no push.
    // All layers collide at first.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Colliders that take part in contacts now.
    size_t colliderCount() const;

  private:
    friend class Collider;
    friend class Rigidbody;
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void BodiesChanged();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
