/*
 * Keeps a light listed in its engine's RenderWorld only while it is enabled, and reads its
 * direction from the transform on demand.
 */
#include "engine/render/light.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

Vec3 Light::direction() const {
    return transform().forward();
}

void Light::OnEnable() {
    RenderWorld::Enter(RenderWorld::Of(gameObject().engine()).lights, this);
}

void Light::OnDisable() {
    RenderWorld::Leave(RenderWorld::Of(gameObject().engine()).lights, this);
}

}  // namespace engine
