#pragma once
// The Bullet collision world behind PhysicsWorld: one box per collider slot,
// broadphase and narrowphase only, no dynamics. Bullet types stay in the .cpp.
//
// A free slot's box is parked: it keeps its broadphase entry where it was but
// matches nothing, so colliders of pooled objects that are deactivated and
// activated again cost no allocation.
#include <memory>
#include <span>

#include "engine/physics/box_geometry.hpp"

namespace engine {

class CollisionScene {
  public:
    struct RawContact {
        DVec3 point{0.0};       // on or inside both boxes
        Vec3 normalOnB{0.0f};   // points from b towards a
        double distance = 0.0;  // negative while they overlap
    };

    // Who decides which pairs matter and hears about the ones that touch.
    class Listener {
      public:
        // Asked before the narrowphase of each pair whose bounds meet.
        virtual bool WantsPair(int a, int b) = 0;
        // Each wanted pair that touches, with its points (at most four).
        virtual void Touching(int a, int b, std::span<const RawContact> contacts) = 0;

      protected:
        ~Listener() = default;
    };

    explicit CollisionScene(Listener& listener);
    ~CollisionScene();
    CollisionScene(const CollisionScene&) = delete;
    CollisionScene& operator=(const CollisionScene&) = delete;

    // Makes sure box `index` exists (parked when new).
    void Ensure(int index);
    // Puts box `index` in the world at `box` and lets it meet others.
    void Place(int index, const OrientedBox& box);
    // Takes box `index` out of every pair, keeping its memory for reuse.
    void Park(int index);
    // Frees a parked box; Ensure makes it again.
    void Drop(int index);
    // Runs the broadphase and narrowphase and reports touching pairs.
    void Detect();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
