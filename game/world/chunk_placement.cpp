/*
 * Chains road chunks along the forward axis: each step reads one chunk's position and length and
 * writes the next chunk's position from them. A separate helper searches a hierarchy by tag.
 */
#include "game/world/chunk_placement.hpp"

#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "game/world/road_chunks.hpp"

namespace game {
namespace {

// Formats on the stack: the lines go out every frame, so no allocation.
void LogPlacement(float length, const engine::DVec3& position) {
    char line[160];
    std::snprintf(line, sizeof line, "newZ: %g", static_cast<double>(length));
    engine::Log::Debug(line);
    const engine::Vec3 f = engine::kForward;
    std::snprintf(line, sizeof line, "pos: (%.2f, %.2f, %.2f)(%.2f, %.2f, %.2f)", position.x,
                  position.y, position.z, static_cast<double>(f.x), static_cast<double>(f.y),
                  static_cast<double>(f.z));
    engine::Log::Debug(line);
}

}  // namespace

engine::GameObject* ChunkPlacement::GetChildObject(const engine::Transform& parent,
                                                   std::string_view tag) {
    for (const engine::Transform* child : parent.children()) {
        // A child is tested before its own descendants, and its whole subtree before the next
        // sibling.
        if (child->gameObject().CompareTag(tag)) return &child->gameObject();
        if (engine::GameObject* found = GetChildObject(*child, tag)) return found;
    }
    return nullptr;
}

void ChunkPlacement::Update() {
    if (roads.size() < 2) return;
    for (size_t i = 0; i + 1 < roads.size(); ++i) {
        // Read inside the loop because the previous step has just moved this chunk; going front to
        // back is what carries a shift down the list.
        const engine::DVec3 position = roads[i]->transform().position();
        // Stepping by slightly less than the measured length makes neighbouring chunks overlap by
        // kChunkOverlap_m.
        const float length = ChunkLengthAlongZ(*roads[i]) - kChunkOverlap_m;
        LogPlacement(length, position);
        roads[i + 1]->transform().SetPosition(position +
                                              engine::DVec3(engine::kForward) * double(length));
    }
}

}  // namespace game
