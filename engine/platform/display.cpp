/*
 * Creates the window first because the renderer is built from it. Both stay in local owners until
 * both exist, so a renderer that fails takes the window down with it before any service has been
 * added.
 */
#include "engine/platform/display.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

WindowSettings OffscreenWindow(int width, int height) {
    return {.width = width, .height = height, .vsync = false, .offscreen = true};
}

std::optional<Display> AddDisplay(Engine& engine, const WindowSettings& settings,
                                  std::string* error) {
    std::unique_ptr<Window> window = Window::Create(engine, settings, error);
    if (!window) return std::nullopt;
    std::unique_ptr<Renderer> renderer = Renderer::Create(engine, *window, error);
    if (!renderer) return std::nullopt;
    Window& added = engine.AddService(std::move(window));
    return Display{added, engine.AddService(std::move(renderer))};
}

}  // namespace engine
