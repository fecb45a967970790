#pragma once
// Adds the run's figures to the --report object: distance, score, overspeed,
// close calls, coins, hits, the state of the run and the coin balance.
#include "engine/core/component.hpp"

namespace game {

class RunReporter : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int providerId_ = 0;
};

// The state of the run as a word: countdown, playing, revive, crashed, gameover, paused.
const char* RunStateName();

}  // namespace game
