/*
 * Level time tells the starting body, enabled at zero, from later switches.
 */
#include "game/vehicle/dissolve_on_show.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace game {

void DissolveOnShow::OnEnable() {
    if (engine::Time::timeSinceLevelLoad() > 0.0f) dissolveCopy->SetActive(true);
}

}  // namespace game
