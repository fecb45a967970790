#include "game/run/revive.hpp"

#include <algorithm>
#include <string>

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/advertisement_showing.hpp"
#include "game/run/game_manager.hpp"

namespace game {

void Revive::OnEnable() {
    _text->text = "5";
    StartRoutine(StartTimer(5.0f));
}

engine::Routine Revive::StartTimer(float seconds) {
    float t = 0.0f;
    while (t < seconds) {
        // The offer must not run out while the player watches the video it offers.
        if (!AdvertisementShowing()) t += engine::Time::deltaTime();
        lerpAmount = 6.0f - 6.0f * std::min(1.0f, t / seconds);
        _text->text = std::to_string(static_cast<int>(lerpAmount));
        co_await engine::NextFrame();
    }
    GameManager::Instance->EnableCrashedPanel();
}

}  // namespace game
