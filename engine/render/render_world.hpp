#pragma once
// What there is to draw in one engine: the enabled cameras, renderers,
// lights, particle systems and trails, and the render settings. Components
// enter it when enabled and leave when disabled, so everything works (bounds,
// Camera::main, simulation) with no renderer at all; the renderer reads it.
#include <algorithm>
#include <vector>

#include "engine/render/render_settings.hpp"

namespace engine {

class Engine;
class Camera;
class MeshRenderer;
class Light;
class ParticleSystem;
class TrailRenderer;

class RenderWorld {
  public:
    // The world of `engine`, made on first use.
    static RenderWorld& Of(Engine& engine);

    std::vector<Camera*> cameras;  // in order of enabling
    std::vector<MeshRenderer*> renderers;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TrailRenderer*> trails;
    RenderSettings settings;

    template <class T>
    static void Enter(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Leave(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

}  // namespace engine
