#include "game/util/destroy_after_time.hpp"

#include "engine/core/engine.hpp"

namespace game {

void DestroyAfterTime::OnEnable() {
    StartRoutine(DestroyLater());
}

engine::Routine DestroyAfterTime::DestroyLater() {
    co_await engine::WaitSeconds(delay);
    engine::Destroy(gameObject());
}

}  // namespace game
