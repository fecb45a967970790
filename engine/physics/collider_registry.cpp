/*
 * Hands each enabled collider a slot whose index also names its box in the collision scene. Sync
 * refreshes the slots once per step, and Classify then answers from that snapshot alone. Slots are
 * reused, so a slot index identifies a registration only together with its serial. slots_, live_
 * and free_ must change together: an index is either live or free.
 */
#include "engine/physics/collider_registry.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_scene.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {
namespace {

// Identifies a transform's chain of ancestors, so a body is looked up again
// only when the collider was moved to another parent.
uint64_t Ancestry(const Transform& transform) {
    uint64_t hash = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        // Multiplying after each xor makes the order of the ancestors count, not just which they
        // are. An object without a parent gives 0.
        hash = (hash ^ reinterpret_cast<uintptr_t>(t)) * 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

ColliderRegistry::ColliderRegistry(CollisionScene& scene) : scene_(scene) {
    layerMasks_.fill(LayerMask::Everything());
}

void ColliderRegistry::Add(Collider& collider) {
    if (collider.slot_ >= 0) return;
    const int index = Acquire();
    // Taken after Acquire, which may grow slots_ and move its elements.
    ColliderSlot& s = slots_[static_cast<size_t>(index)];
    s = ColliderSlot{};
    s.collider = &collider;
    if (++nextSerial_ == 0) ++nextSerial_;  // 0 marks a free slot
    s.serial = nextSerial_;
    s.liveIndex = static_cast<int>(live_.size());
    live_.push_back(index);
    collider.slot_ = index;
}

void ColliderRegistry::Remove(Collider& collider) {
    if (collider.slot_ < 0) return;
    Release(collider.slot_);
}

int ColliderRegistry::Acquire() {
    int index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    scene_.Ensure(index);
    return index;
}

void ColliderRegistry::Release(int index) {
    ColliderSlot& s = slots_[static_cast<size_t>(index)];
    // Lets a later Remove for the same collider return early when Sync has already released it.
    s.collider->slot_ = -1;
    const int moved = live_.back();
    // The last live entry fills the gap, so no search is needed. With live_ {4, 7, 9}, releasing
    // slot 4 leaves {9, 7} and slot 9 gets liveIndex 0.
    live_[static_cast<size_t>(s.liveIndex)] = moved;
    slots_[static_cast<size_t>(moved)].liveIndex = s.liveIndex;
    live_.pop_back();
    if (s.placed) scene_.Park(index);
    // Sets the serial back to 0, so pairs that remember the old registration no longer match.
    s = ColliderSlot{};
    free_.push_back(index);
}

bool ColliderRegistry::IsLive(int index, uint32_t serial) const {
    if (static_cast<size_t>(index) >= slots_.size()) return false;
    const ColliderSlot& s = slot(index);
    // The serial is compared first because a free slot has no collider to ask. A pair that
    // remembers serial 5 fails once the slot is reused under serial 9.
    return s.serial == serial && s.collider->isActiveAndEnabled();
}

void ColliderRegistry::Sync() {
    // Backwards, so a release (which swaps the last entry in) skips nothing.
    for (size_t i = live_.size(); i-- > 0;) {
        const int index = live_[i];
        ColliderSlot& s = slots_[static_cast<size_t>(index)];
        Collider& c = *s.collider;
        if (!c.isActiveAndEnabled()) {
            Release(index);
            continue;
        }
        const uint32_t version = c.transform().version();
        const LocalBox box = c.localBox();
        const bool moved = !s.placed || version != s.version;
        // Must come before the kinematic flag below, which is read from the body found here.
        RefreshBody(s, moved);
        s.trigger = c.isTrigger;
        s.kinematic = s.body && s.body->isKinematic;
        s.layer = Layer(c.gameObject().layer());
        // The box is compared too, because a collider's size or centre can be edited without its
        // transform changing.
        if (moved || box != s.box) {
            s.placed = true;
            s.version = version;
            s.box = box;
            scene_.Place(index, c.worldBox());
        }
    }
}

void ColliderRegistry::RefreshBody(ColliderSlot& s, bool moved) {
    // The generation is checked first: a body that went is freed after it told us.
    const bool stale =
        s.bodyGeneration != bodyGeneration_ || (s.body && !s.body->isActiveAndEnabled());
    if (!stale && !moved) return;
    const uint64_t ancestry = Ancestry(s.collider->transform());
    // A plain move under the same parents keeps the body and avoids the component search.
    if (!stale && ancestry == s.ancestry) return;
    s.ancestry = ancestry;
    s.bodyGeneration = bodyGeneration_;
    s.body = s.collider->attachedRigidbody();
}

PairKind ColliderRegistry::Classify(int a, int b) const {
    const ColliderSlot& x = slot(a);
    const ColliderSlot& y = slot(b);
    // Colliders of one body never meet, nor do two without a body.
    if (x.body == y.body) return PairKind::None;
    // One direction is enough, since SetLayersCollide writes both masks.
    if (!layerMasks_[x.layer].Contains(y.layer)) return PairKind::None;
    // Decided before the dynamic test, so a trigger on a kinematic body still meets a static
    // collider, while the same pair without a trigger gets nothing.
    if (x.trigger || y.trigger) return PairKind::Trigger;
    if (x.dynamic() || y.dynamic()) return PairKind::Collision;
    return PairKind::None;
}

void ColliderRegistry::SetLayersCollide(int a, int b, bool collide) {
    if (!LayerMask::IsLayer(a) || !LayerMask::IsLayer(b)) return;
    layerMasks_[a] = collide ? layerMasks_[a].With(b) : layerMasks_[a].Without(b);
    layerMasks_[b] = collide ? layerMasks_[b].With(a) : layerMasks_[b].Without(a);
}

void ColliderRegistry::TrimFreeSlots() {
    // Slots in the middle must stay because their indices are in use as names, but their boxes can
    // go: Acquire calls Ensure, which makes them again.
    for (int index : free_) scene_.Drop(index);
    while (!slots_.empty() && slots_.back().serial == 0) slots_.pop_back();
    // An index past the shortened end would make Acquire hand out a slot that does not exist.
    std::erase_if(free_, [this](int index) { return index >= static_cast<int>(slots_.size()); });
}

}  // namespace engine
