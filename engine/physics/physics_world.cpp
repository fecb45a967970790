#include "engine/physics/physics_world.hpp"

#include <utility>

#include "engine/physics/body_push.hpp"
#include "engine/physics/collider_registry.hpp"
#include "engine/physics/collision_scene.hpp"
#include "engine/physics/contact_events.hpp"

namespace engine {

struct PhysicsWorld::Impl final : CollisionScene::Listener {
    Impl() : scene(*this), registry(scene), events(registry), push(registry) {}

    bool WantsPair(int a, int b) override { return registry.Classify(a, b) != PairKind::None; }
    void Touching(int a, int b, std::span<const CollisionScene::RawContact> contacts) override {
        events.Add(a, b, registry.Classify(a, b), contacts);
    }

    CollisionScene scene;
    ColliderRegistry registry;
    ContactEvents events;
    BodyPush push;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep() {
    Impl& w = *impl_;
    w.registry.Sync();
    w.scene.Detect();
    w.events.Dispatch();
    // Comes after Dispatch, which makes this step's pairs the ones that events hands out.
    w.push.Apply(w.events);
}

// Before the next scene is built, so its colliders get fresh slots and boxes
// in the order they are made, as in a fresh world: contacts then come out the
// same whatever scenes came before (a replay re-simulates in a fresh launch).
void PhysicsWorld::SceneUnloaded() {
    impl_->registry.TrimFreeSlots();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    impl_->registry.SetLayersCollide(layerA, layerB, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !impl_->registry.LayersCollide(layerA, layerB);
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->registry.liveCount();
}

void PhysicsWorld::Register(Collider& collider) {
    impl_->registry.Add(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    impl_->registry.Remove(collider);
}

void PhysicsWorld::BodiesChanged() {
    impl_->registry.BodiesChanged();
}

}  // namespace engine
