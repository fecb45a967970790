#include "game/frontend/option.hpp"

#include "engine/core/game_object.hpp"
#include "game/frontend/tab_colors.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

void Option::Select(bool graphics) {
    AudioManager::Instance->PlaySFX("ForwardButton");
    graphicsSelected->SetActive(graphics);
    accountSelected->SetActive(!graphics);
    graphicsText->color = graphics ? kSelectedTabText : kTabText;
    accountText->color = graphics ? kTabText : kSelectedTabText;
    graphicsContent->SetActive(graphics);
    accountContent->SetActive(!graphics);
}

}  // namespace game
