/*
 * Shows one of three tab pages; the tab number indexes the marks and the contents alike, so both
 * arrays must keep the same order.
 */
#include "game/frontend/shop.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/panel_set.hpp"
#include "game/util/tab_row.hpp"

namespace game {

// tab must be 0 to 2, and selectedImages must hold at least three entries, since neither is
// checked here.
void Shop::SelectTab(int tab) {
    AudioManager::Instance->PlaySFX("ForwardButton");
    const size_t chosen = static_cast<size_t>(tab);
    LightTab(std::array{TabMark{selectedImages[0], offersText},
                        TabMark{selectedImages[1], goldCoinsText},
                        TabMark{selectedImages[2], bundlesText}},
             chosen);
    const std::array contents{offers, goldCoins, bundles};
    ShowOnly(contents, *contents[chosen]);
}

}  // namespace game
