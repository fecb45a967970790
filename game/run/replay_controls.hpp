#pragma once
// The viewer's side of a replayed run: pause, 1x and 4x, the next camera view
// and the way out (the back key too). While the recording plays, the run's own
// buttons are hidden or dead, so nothing the viewer taps reaches the run.
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class ReplayPlayer;

class ReplayControls : public engine::Component {
  public:
    GameManager* run = nullptr;
    ReplayPlayer* player = nullptr;
    engine::Text* pauseLabel = nullptr;
    engine::Text* speedLabel = nullptr;  // the speed in force, "1X" or "4X"

    void Update() override;
    void LateUpdate() override;

    void TogglePause();
    // 1x and 4x in turn.
    void ToggleSpeed();
    void NextView();
    void Leave();
};

}  // namespace game
