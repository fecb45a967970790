#pragma once
// Turns each step's touching pairs into events: compared with the previous
// step's pairs, a new trigger pair gets enter (then stay), a lasting one stay,
// an ended one exit; a new collision pair gets OnCollisionEnter. A pair whose
// collider stopped running ends silently. Events go to the components of each
// collider's object and of its body's object; after every callback both
// colliders are checked again, since a handler may switch anything off.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider_registry.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/collision_scene.hpp"

namespace engine {

class Component;
class GameObject;

struct PairSide {
    int slot = -1;
    uint32_t serial = 0;
};

struct ContactPair {
    uint64_t key = 0;  // both serials, lower one first
    PairSide a, b;     // a has the lower serial
    PairKind kind = PairKind::None;
    // Collision pairs only: the points seen from a (normals point towards a)
    // and the deepest overlap.
    std::array<ContactPoint, Collision::kMaxContacts> contacts{};
    size_t contactCount = 0;
    double depth = 0.0;
    Vec3 normal{0.0f};
};

class ContactEvents {
  public:
    explicit ContactEvents(const ColliderRegistry& registry) : registry_(registry) {}

    // Called by detection for each touching pair of the step.
    void Add(int a, int b, PairKind kind, std::span<const CollisionScene::RawContact> raw);
    // Sends the step's events, then keeps its pairs for the next step.
    void Dispatch();
    // The pairs of the step just dispatched.
    const std::vector<ContactPair>& pairs() const { return previous_; }
    bool IsLive(const ContactPair& pair) const;

  private:
    using TriggerHook = void (Component::*)(Collider&);

    void Begin(const ContactPair& pair);
    void End(const ContactPair& pair);
    void SendTrigger(const ContactPair& pair, TriggerHook hook);
    void SendCollision(const ContactPair& pair);
    template <class Call>
    bool Deliver(const ContactPair& pair, const PairSide& receiver, Call&& call);
    template <class Call>
    bool DeliverTo(GameObject& target, const ContactPair& pair, Call& call);

    const ColliderRegistry& registry_;
    std::vector<ContactPair> current_;
    std::vector<ContactPair> previous_;
};

}  // namespace engine
