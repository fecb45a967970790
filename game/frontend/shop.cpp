#include "game/frontend/shop.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "game/frontend/tab_colors.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

void Shop::EnablePanel(engine::GameObject* panelToEnable) {
    offers->SetActive(false);
    goldCoins->SetActive(false);
    bundles->SetActive(false);
    panelToEnable->SetActive(true);
}

void Shop::SelectTab(int tab) {
    AudioManager::Instance->PlaySFX("ForwardButton");
    for (engine::GameObject* image : selectedImages) image->SetActive(false);
    selectedImages[static_cast<size_t>(tab)]->SetActive(true);
    const std::array<engine::Text*, 3> captions{offersText, goldCoinsText, bundlesText};
    for (size_t i = 0; i < captions.size(); ++i)
        captions[i]->color = static_cast<int>(i) == tab ? kSelectedTabText : kTabText;
    const std::array<engine::GameObject*, 3> contents{offers, goldCoins, bundles};
    EnablePanel(contents[static_cast<size_t>(tab)]);
}

}  // namespace game
