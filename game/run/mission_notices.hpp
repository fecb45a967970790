#pragma once
// Tells the player the moment the run meets a held mission ("MISSION DONE:
// 5 close calls in one run"), each once; its coins are still paid as the run
// settles, with the rest of the run's.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "game/modes/missions.hpp"

namespace game {

class GameManager;

class MissionNotices : public engine::Component {
  public:
    GameManager* run = nullptr;
    const std::vector<Mission>* missions = nullptr;

    void Start() override;
    void LateUpdate() override;

  private:
    std::array<const Mission*, kMissionSlots> untold_{};  // null once met
};

}  // namespace game
