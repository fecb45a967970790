/*
 * Each call schedules one delayed pass over the list, which skips null entries and objects already
 * active.
 */
#include "game/world/show_after_time.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void ShowAfterTime::ShowObjects() {
    Invoke([this] { Show(); }, delay);
}

void ShowAfterTime::Show() {
    for (engine::GameObject* o : pickups) {
        if (o && !o->activeSelf()) o->SetActive(true);
    }
}

}  // namespace game
