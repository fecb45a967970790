#pragma once
// A service of the engine (input, physics, rendering, interface, audio,
// preferences) that takes part in the frame. The frame order itself is written
// out once, in Engine::RunFrame; each phase hook says where it runs in it.

namespace engine {

class Subsystem {
  public:
    virtual ~Subsystem() = default;

    // Phase 1: platform events, input state, pointer routing.
    virtual void BeginFrame() {}
    // Phase 2, after the FixedUpdate hooks of one fixed step: detect and dispatch contacts.
    virtual void FixedStep() {}
    // Phase 6: draw cameras (renderer) or canvases (interface), in registration order.
    virtual void Render() {}
    // Phase 6, after the OnGUI hooks: immediate-mode labels and full-screen overlays.
    virtual void AfterGUI() {}
    // Phase 6, last: swap buffers, write a requested screenshot.
    virtual void Present() {}
    // Phase 7, after deferred destruction and any scene load: commit preferences.
    virtual void EndFrame() {}
    // Just before the objects of a scene are destroyed for a scene load.
    virtual void SceneUnloading() {}
    // Once they are gone, before the next scene is built.
    virtual void SceneUnloaded() {}
    // Focus lost or gained by the application window.
    virtual void FocusChanged(bool /*focused*/) {}
    // Another screen has begun or stopped covering the game (Engine::SetCovered).
    virtual void CoveredChanged(bool /*covered*/) {}
    // The engine is shutting down; the last chance to persist anything.
    virtual void Shutdown() {}
};

}  // namespace engine
