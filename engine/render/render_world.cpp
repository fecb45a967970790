/*
 * Stores one RenderWorld as a service of each engine, added on first request; the current settings
 * live inside it.
 */
#include "engine/render/render_world.hpp"

#include <memory>

#include "engine/core/engine.hpp"

namespace engine {

RenderWorld& RenderWorld::Of(Engine& engine) {
    if (RenderWorld* world = engine.FindService<RenderWorld>()) return *world;
    return engine.AddService(std::make_unique<RenderWorld>());
}

RenderSettings& RenderSettings::Current() {
    return RenderWorld::Of(Engine::Current()).settings;
}

}  // namespace engine
