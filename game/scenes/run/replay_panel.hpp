#pragma once
// The controls shown over a replayed run.
namespace game {

class GameManager;
class ReplayPlayer;

namespace run_ui {

void BuildReplayPanel(GameManager& gm, ReplayPlayer& player);

}  // namespace run_ui
}  // namespace game
