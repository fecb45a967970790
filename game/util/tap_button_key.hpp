#pragma once
// Lets a keyboard key or a pad button tap an on-screen button as a finger
// would, through a named input button ("Horn"): only while the button shows
// on an enabled panel and takes taps.
#include <string>

#include "engine/core/component.hpp"

namespace engine {
class Button;
}

namespace game {

class TapButtonKey : public engine::Component {
  public:
    std::string inputButton;  // a name the input system knows
    engine::Button* target = nullptr;

    void Update() override;
};

}  // namespace game
