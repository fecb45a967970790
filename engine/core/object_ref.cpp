/*
 * Hands out slots and retires them by generation, so an Id goes stale on release, before its slot
 * is reused.
 */
#include "engine/core/object_ref.hpp"

namespace engine {

ObjectSlots& ObjectSlots::Global() {
    static ObjectSlots slots;
    return slots;
}

ObjectSlots::Id ObjectSlots::Acquire() {
    if (free_.empty()) {
        generations_.push_back(1);
        return {static_cast<uint32_t>(generations_.size() - 1), 1};
    }
    const uint32_t slot = free_.back();
    free_.pop_back();
    return {slot, generations_[slot]};
}

void ObjectSlots::Release(Id id) {
    // Ignoring stale Ids keeps a repeated release from listing the slot as free twice.
    if (!IsLive(id)) return;
    // Skip 0 on wrap-around: generation 0 means "never referenced anything".
    uint32_t& generation = generations_[id.slot];
    generation = generation == UINT32_MAX ? 1 : generation + 1;
    free_.push_back(id.slot);
}

}  // namespace engine
