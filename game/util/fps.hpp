#pragma once
// A frame-rate label for players and testers, drawn in the middle of the
// screen. It reads "Pause" whenever time does not run at normal speed.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class Fps : public engine::Component {
  public:
    void Start() override;
    void OnGUI() override;

    const std::string& text() const { return label; }

  private:
    engine::Routine Measure();

    std::string label;
    float count = 0.0f;  // frames per second, last measured
};

}  // namespace game
