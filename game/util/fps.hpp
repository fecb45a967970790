#pragma once
// A frame-rate label for players and testers, drawn in the bottom left corner
// inside the safe area: the one place every screen leaves free (the middle,
// where it once sat, held the options' account rows). It reads "Pause"
// whenever time does not run at normal speed.
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/gui.hpp"

namespace game {

class Fps : public engine::Component {
  public:
    void Start() override;
    void OnGUI() override;

    const std::string& text() const { return label; }
    // Where the label is drawn, in screen pixels from the top left.
    static engine::GuiRect Where();

  private:
    engine::Routine Measure();

    std::string label;
    float count = 0.0f;  // frames per second, last measured
};

}  // namespace game
