/*
 * Each enable starts a routine that waits and then deactivates the component's own object.
 */
#include "game/util/disable_after_time.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void DisableAfterTime::OnEnable() {
    StartRoutine(DisableLater());
}

engine::Routine DisableAfterTime::DisableLater() {
    co_await engine::WaitRealSeconds(delay);
    gameObject().SetActive(false);
}

}  // namespace game
