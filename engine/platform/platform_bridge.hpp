#pragma once
// Carries what one subsystem learns to the others each frame, after the window
// has pumped its events and the input has applied them: pointer happenings go
// to the interface (which wants top-left pixels), and the drawable size to the
// device facts, the interface and the accelerometer. Added right after the InputSystem.
#include "engine/core/subsystem.hpp"

namespace engine {

class Engine;
class Window;

class PlatformBridge : public Subsystem {
  public:
    PlatformBridge(Engine& engine, Window* window) : engine_(engine), window_(window) {}
    void BeginFrame() override;

  private:
    Engine& engine_;
    Window* window_;
};

}  // namespace engine
