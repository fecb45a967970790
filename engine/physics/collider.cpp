/*
 * Ties a collider's registration to being enabled, places its local box in the world and finds its
 * body by walking up the parents.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(c.get());
            // A disabled body does not end the search, so one further up can still be found.
            if (body && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

OrientedBox Collider::worldBox() const {
    const LocalBox box = localBox();
    const Transform& t = transform();
    const DVec3 scaled = DVec3(box.size) * DVec3(t.lossyScale());
    // A mirroring scale must not give negative half extents: size 2 at scale -3 becomes 3.
    return {t.TransformPoint(DVec3(box.center)), t.rotation(), glm::abs(scaled) * 0.5};
}

void Collider::OnEnable() {
    world_ = gameObject().engine().FindService<PhysicsWorld>();
    if (world_) world_->Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
