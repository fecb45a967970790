#pragma once
// The gameplay scene's interface: the heads-up display with the six hold
// buttons, and the panels of a run (countdown, pause, options, revive offer,
// crashed, game over, loading). Builds in the current scene and wires every
// label, panel and button into the GameManager and the hold buttons into
// PlayerInput. Call it from the scene builder.
namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace game {

class GameManager;
class PlayerInput;

// The buttons whose clicks ask for a rewarded advertisement, bound by the
// scene once the interface exists.
struct RunInterface {
    engine::Button* reviveButton = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Button* doubleRewardButton = nullptr;
};

RunInterface BuildRunInterface(GameManager& gm, PlayerInput& input);

}  // namespace game
