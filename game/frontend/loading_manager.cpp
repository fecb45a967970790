/*
 * Runs a count from zero at each enabling, one advance per frame shown in the percentage text, and
 * loads the gameplay scene once AdvanceLoadingCount returns false.
 */
#include "game/frontend/loading_manager.hpp"

#include "engine/core/engine.hpp"
#include "game/base/scene_index.hpp"
#include "game/util/loading_count.hpp"

namespace game {

void LoadingManager::OnEnable() {
    StartRoutine(LoadScene(delay));
}

engine::Routine LoadingManager::LoadScene(float seconds) {
    float t = 0.0f;
    while (
        AdvanceLoadingCount(t, seconds, engine::Time::deltaTime(), lerpAmount_, *percentageText)) {
        co_await engine::NextFrame();
    }
    engine::SceneManager::LoadScene(SceneIndex::kGameplay);
}

}  // namespace game
