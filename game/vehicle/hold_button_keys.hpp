#pragma once
// Lets a keyboard key or a pad button press an on-screen hold button as a
// finger would, through a named input button ("Nitro", "Brake").
#include <string>

#include "engine/core/component.hpp"
#include "game/vehicle/ui_controller.hpp"

namespace game {

class HoldButtonKeys : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -300;

    std::string inputButton;  // a name the input system knows
    UIController* target = nullptr;

    void Update() override;
    void OnDisable() override;

  private:
    bool held_ = false;
};

}  // namespace game
