/*
 * Copies the contact points into the object itself, so they outlast the caller's array; points
 * beyond kMaxContacts are left out.
 */
#include "engine/physics/collision.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"

namespace engine {

Collision::Collision(Collider& other, Rigidbody* otherBody, std::span<const ContactPoint> contacts)
    : collider_(&other),
      rigidbody_(otherBody),
      count_(std::min(contacts.size(), contacts_.size())) {
    std::copy_n(contacts.begin(), count_, contacts_.begin());
}

GameObject& Collision::gameObject() const {
    return collider_->gameObject();
}

}  // namespace engine
