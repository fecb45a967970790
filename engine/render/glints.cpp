#include "engine/render/glints.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/light.hpp"

namespace engine {
namespace {

// A wet road is rough: its glints are never sharper than this, and they are
// drawn out towards the viewer several times longer than they are wide.
constexpr float kNarrowestSpread = 0.01f;
constexpr float kStreak = 5.0f;
constexpr float kStreakFloor = 0.03f;

}  // namespace

int GatherGlints(std::span<Light* const> lights, const DVec3& cameraPosition,
                 const Vec3& cameraForward, std::span<Glint> out) {
    struct Candidate {
        float distance;
        const Light* light;
        Vec3 relative;
    };
    Candidate nearest[kMaxGlints];
    const int room = std::min(static_cast<int>(out.size()), kMaxGlints);
    int count = 0;
    for (const Light* light : lights) {
        if (light->type != LightType::Point || light->intensity <= 0.0f) continue;
        const DVec3 world = light->transform().position();
        if (world.y <= 0.0) continue;
        const Vec3 relative(world - cameraPosition);
        const float distance = glm::length(relative);
        if (distance >= light->range || glm::dot(relative, cameraForward) <= 0.0f) continue;
        // Into the nearest few, sorted; when they are full the farthest gives way.
        int at = count;
        if (count == room) {
            if (room == 0 || nearest[room - 1].distance <= distance) continue;
            at = room - 1;
        }
        for (; at > 0 && nearest[at - 1].distance > distance; --at) nearest[at] = nearest[at - 1];
        nearest[at] = {distance, light, relative};
        count = std::min(count + 1, room);
    }
    for (int i = 0; i < count; ++i) {
        const Candidate& c = nearest[i];
        // The image lies as far below the ground as the light stands above it.
        const Vec3 image(
            c.relative.x,
            c.relative.y - 2.0f * static_cast<float>(c.light->transform().position().y),
            c.relative.z);
        const float imageDistance = glm::length(image);
        const float across = std::max(c.light->size / imageDistance, kNarrowestSpread);
        const float along = kStreak * across + kStreakFloor;
        // Full strength nearby, gone at the light's range.
        const float reach = c.distance / c.light->range;
        const Vec3 color = Vec3(c.light->color) * c.light->intensity * (1.0f - reach * reach);
        out[i] = {Vec4(image / imageDistance, 1.0f / (across * across)),
                  Vec4(color, 1.0f / (along * along))};
    }
    return count;
}

}  // namespace engine
