/*
 * Sets every listed placeholder active or inactive by whether the network is reachable at Start.
 */
#include "game/util/hide_placeholder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/platform/device.hpp"

namespace game {

void HidePlaceholder::Start() {
    const bool online = engine::Device::Current().networkReachable();
    for (engine::GameObject* placeholder : placeholders) placeholder->SetActive(online);
}

}  // namespace game
