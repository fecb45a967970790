#pragma once
// What OnCollisionEnter receives: the collider that was hit, its object and
// body, and where the two boxes touch.
#include <array>
#include <span>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    DVec3 point{0.0};         // world space, on or inside both boxes
    Vec3 normal{0.0f};        // unit; points out of the other collider, towards the receiver
    double separation = 0.0;  // metres; negative while the boxes overlap
};

struct Collision {
  public:
    static constexpr int kMaxContacts = 4;

    Collision(Collider& other, Rigidbody* otherBody, std::span<const ContactPoint> contacts);

    // The other collider of the contact, and its object.
    Collider& collider() const { return *collider_; }
    GameObject& gameObject() const;
    // The other collider's body, or null for a static collider.
    Rigidbody* rigidbody() const { return rigidbody_; }
    // At least one point.
    std::span<const ContactPoint> contacts() const { return {contacts_.data(), count_}; }
    const ContactPoint& GetContact(size_t index) const { return contacts_[index]; }
    size_t contactCount() const { return count_; }

  private:
    Collider* collider_;
    Rigidbody* rigidbody_;
    std::array<ContactPoint, kMaxContacts> contacts_{};
    size_t count_ = 0;
};

}  // namespace engine
