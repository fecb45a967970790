#pragma once
// Keeps a dissolve copy in step with the one material the game animates: the
// copy's trim, glass and wheels dissolve with it, and its body shows the car's
// current paint, so a repainted car fades in in its new colour.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace content {

class DissolveFollower : public engine::Component {
  public:
    std::shared_ptr<engine::Material> driven;    // "_Dissolve" set by the game
    std::shared_ptr<engine::Material> paint;     // the car's paint; `driven` takes its colour
    std::shared_ptr<engine::Material> follower;  // takes `driven`'s "_Dissolve"

    void OnEnable() override { Follow(); }
    // After the routines of the frame, where the game's fade steps.
    void LateUpdate() override { Follow(); }

  private:
    void Follow();
};

}  // namespace content
