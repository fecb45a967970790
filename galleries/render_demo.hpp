#pragma once
// A small lit scene to look at the renderer without the game: a floor, a
// ring of coloured shapes, a dissolving block, a spark fountain and a
// streak, under a sky with fog. The camera orbits with the mouse.
namespace engine {
class Engine;
}

namespace galleries {

// Builds the scene into the current engine (a scene builder).
void BuildRenderDemo();
// Registers BuildRenderDemo as scene `buildIndex`.
void RegisterRenderDemo(engine::Engine& engine, int buildIndex);

}  // namespace galleries
