#pragma once
// Base of the colliders: a shape on a scene object that takes part in contacts
// while it is enabled on an active object. It joins the engine's PhysicsWorld
// in OnEnable and leaves it in OnDisable; with no PhysicsWorld it does nothing.
// Its layer is its object's layer.
#include "engine/core/component.hpp"
#include "engine/physics/box_geometry.hpp"

namespace engine {

class Rigidbody;
class PhysicsWorld;
class ColliderRegistry;

class Collider : public Component {
  public:
    // A trigger reports overlaps and is never pushed nor pushes. A change takes
    // effect at the next fixed step.
    bool isTrigger = false;

    // The nearest enabled Rigidbody on this object or an ancestor, or null.
    // Events also reach the components of that body's object.
    Rigidbody* attachedRigidbody() const;
    // The shape in its object's local space.
    virtual LocalBox localBox() const = 0;
    // The shape placed by the object's transform, scale included.
    OrientedBox worldBox() const;
    // The axis-aligned world box around worldBox().
    WorldBounds bounds() const { return worldBox().Enclosing(); }

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class ColliderRegistry;
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;  // index in the registry while it takes part in contacts
};

}  // namespace engine
