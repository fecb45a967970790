#pragma once
// A window and the renderer that draws into it, set up together as engine
// services: the game's own display, and the pictures that tests, benchmarks
// and the content gallery draw offscreen.
#include <optional>
#include <string>

#include "engine/platform/window.hpp"

namespace engine {

class Engine;
class Renderer;

struct Display {
    Window& window;
    Renderer& renderer;
};

// A window with no display (SDL's offscreen driver), unsynced, for pictures.
WindowSettings OffscreenWindow(int width, int height);

// Adds the window, then its renderer, to the engine's services. When either
// cannot be had, returns nothing with a one-line reason in `error`, and the
// engine is left without both.
std::optional<Display> AddDisplay(Engine& engine, const WindowSettings& settings,
                                  std::string* error);

}  // namespace engine
