/*
 * Checks the missions not yet announced against the run's figures each frame, until the run is
 * settled.
 */
#include "game/run/mission_notices.hpp"

#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/notice.hpp"

namespace game {

void MissionNotices::Start() {
    // The slots then stay null, which LateUpdate skips.
    if (missions->empty()) return;
    const std::array<MissionLine, kMissionSlots> held = HeldMissions(*missions);
    for (size_t slot = 0; slot < held.size(); ++slot) untold_[slot] = held[slot].mission;
}

void MissionNotices::LateUpdate() {
    if (run->settled()) return;  // the game-over card shows them from here on
    const MissionRun soFar = run->RunSoFar();
    for (const Mission*& mission : untold_) {
        if (!mission || MissionFigure(*mission, soFar) < mission->goal) continue;
        PlaySound("GoalMet");
        Notice::Queue("MISSION DONE: " + mission->text, Notice::Place::kAboveTheRoad);
        // Without this the notice would be queued again on the next frame, as the goal is still
        // met.
        mission = nullptr;
    }
}

}  // namespace game
