/*
 * Switches between two tab pages: one bool picks which mark is lit and also drives both contents,
 * so each selection leaves exactly one of them active.
 */
#include "game/frontend/option.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/tab_row.hpp"

namespace game {

void Option::Select(bool graphics) {
    AudioManager::Instance->PlaySFX("ForwardButton");
    LightTab(
        std::array{TabMark{graphicsSelected, graphicsText}, TabMark{accountSelected, accountText}},
        graphics ? 0 : 1);
    graphicsContent->SetActive(graphics);
    accountContent->SetActive(!graphics);
}

}  // namespace game
