#pragma once
// A box collider: `size` and `center` in the object's local space; the
// transform's rotation and scale make it an oriented box in the world.
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec3 size{1.0f};    // metres, before the object's scale
    Vec3 center{0.0f};  // offset from the object's origin, before its scale

    LocalBox localBox() const override { return {center, size}; }
};

}  // namespace engine
