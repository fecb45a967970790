/*
 * Turns the touching pairs of a step into enter, stay and exit calls by comparing them with those
 * of the previous dispatch. Add fills current_, then Dispatch sorts it by key, walks both lists
 * side by side and keeps the new one as previous_. Calls go to the components on the collider's
 * own object first, then to those on its body's object. Handlers can disable or remove either
 * side, so liveness is checked again after each call.
 */
#include "engine/physics/contact_events.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void ContactEvents::Add(int a, int b, PairKind kind,
                        std::span<const CollisionScene::RawContact> raw) {
    const ColliderSlot& sa = registry_.slot(a);
    const ColliderSlot& sb = registry_.slot(b);
    // The older registration becomes side a, so a pair has the same key whichever way round it is
    // reported. Serials 7 and 3 give 3 in the high half and 7 in the low half both times.
    const bool swapped = sa.serial > sb.serial;
    ContactPair& pair = current_.emplace_back();
    pair.a = swapped ? PairSide{b, sb.serial} : PairSide{a, sa.serial};
    pair.b = swapped ? PairSide{a, sa.serial} : PairSide{b, sb.serial};
    pair.key = (uint64_t{pair.a.serial} << 32) | pair.b.serial;
    pair.kind = kind;
    // Trigger pairs carry no contact points or depth.
    if (kind != PairKind::Collision) return;
    // Bullet's normal points towards its first box; ours towards side a.
    const float towardsA = swapped ? -1.0f : 1.0f;
    pair.contactCount = std::min(raw.size(), pair.contacts.size());
    for (size_t i = 0; i < pair.contactCount; ++i) {
        const CollisionScene::RawContact& r = raw[i];
        pair.contacts[i] = {r.point, r.normalOnB * towardsA, r.distance};
        // Keeps the deepest contact: distances of -0.01 and then -0.04 end with a depth of 0.04
        // and the second contact's normal.
        if (-r.distance > pair.depth) {
            pair.depth = -r.distance;
            pair.normal = pair.contacts[i].normal;
        }
    }
}

bool ContactEvents::IsLive(const ContactPair& pair) const {
    return registry_.IsLive(pair.a.slot, pair.a.serial) &&
           registry_.IsLive(pair.b.slot, pair.b.serial);
}

void ContactEvents::Dispatch() {
    const auto byKey = [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; };
    std::sort(current_.begin(), current_.end(), byKey);
    size_t i = 0;
    size_t j = 0;
    // Both lists are in key order, previous_ from its own sort at the last dispatch. With keys {3,
    // 5} before and {5, 8} now, 3 ends, 5 carries on and 8 begins.
    while (i < previous_.size() || j < current_.size()) {
        const bool onlyBefore =
            j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key);
        if (onlyBefore) {
            End(previous_[i++]);
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            Begin(current_[j++]);
        } else if (previous_[i].kind == current_[j].kind) {
            // A collision that carries on sends nothing; handlers hear of it only when it begins.
            if (current_[j].kind == PairKind::Trigger) {
                SendTrigger(current_[j], &Component::OnTriggerStay);
            }
            ++i;
            ++j;
        } else {
            // A trigger switch or a body change turned one kind of pair into the other.
            End(previous_[i++]);
            Begin(current_[j++]);
        }
    }
    std::swap(previous_, current_);
    current_.clear();
}

void ContactEvents::Begin(const ContactPair& pair) {
    if (pair.kind == PairKind::Collision) {
        SendCollision(pair);
        return;
    }
    SendTrigger(pair, &Component::OnTriggerEnter);
    // A new trigger pair gets its first stay in the same step as its enter, unless an enter
    // handler stopped either side.
    SendTrigger(pair, &Component::OnTriggerStay);
}

void ContactEvents::End(const ContactPair& pair) {
    // The end of a collision is silent. SendTrigger also drops the exit when either collider has
    // been disabled or its slot released.
    if (pair.kind == PairKind::Trigger) SendTrigger(pair, &Component::OnTriggerExit);
}

void ContactEvents::SendTrigger(const ContactPair& pair, TriggerHook hook) {
    if (!IsLive(pair)) return;
    // The colliders are looked up before any handler runs, because a handler that registers
    // colliders may move the slots but not the colliders themselves.
    Collider& a = *registry_.slot(pair.a.slot).collider;
    Collider& b = *registry_.slot(pair.b.slot).collider;
    if (!Deliver(pair, pair.a, [&](Component& c) { (c.*hook)(b); })) return;
    Deliver(pair, pair.b, [&](Component& c) { (c.*hook)(a); });
}

void ContactEvents::SendCollision(const ContactPair& pair) {
    if (!IsLive(pair)) return;
    const ColliderSlot& sa = registry_.slot(pair.a.slot);
    const ColliderSlot& sb = registry_.slot(pair.b.slot);
    const std::span<const ContactPoint> seenFromA(pair.contacts.data(), pair.contactCount);
    std::array<ContactPoint, Collision::kMaxContacts> flipped;
    for (size_t i = 0; i < pair.contactCount; ++i) {
        flipped[i] = pair.contacts[i];
        // Each receiver gets a normal that points towards itself, so side b sees the same points
        // with the direction reversed.
        flipped[i].normal = -flipped[i].normal;
    }
    // Built before any handler runs: a handler may register colliders and move slots.
    const Collision forA(*sb.collider, sb.body, seenFromA);
    const Collision forB(*sa.collider, sa.body, {flipped.data(), pair.contactCount});
    if (!Deliver(pair, pair.a, [&](Component& c) { c.OnCollisionEnter(forA); })) return;
    Deliver(pair, pair.b, [&](Component& c) { c.OnCollisionEnter(forB); });
}

template <class Call>
bool ContactEvents::Deliver(const ContactPair& pair, const PairSide& receiver, Call&& call) {
    const ColliderSlot& s = registry_.slot(receiver.slot);
    GameObject& own = s.collider->gameObject();
    // Copied out of the slot, since the reference s may no longer hold once the first handlers
    // have run.
    Rigidbody* body = s.body;
    if (!DeliverTo(own, pair, call)) return false;
    // A body on the collider's own object was already reached above, and a second round would call
    // its components twice.
    if (!body || &body->gameObject() == &own || !body->isActiveAndEnabled()) return true;
    return DeliverTo(body->gameObject(), pair, call);
}

template <class Call>
bool ContactEvents::DeliverTo(GameObject& target, const ContactPair& pair, Call& call) {
    // By index: a handler may add components to this object.
    const auto& components = target.components();
    for (size_t k = 0; k < components.size(); ++k) {
        Component& c = *components[k];
        if (!c.isActiveAndEnabled()) continue;
        call(c);
        // False stops the whole event: the remaining components, the body's object and the other
        // side are all skipped.
        if (!IsLive(pair)) return false;
    }
    return true;
}

}  // namespace engine
