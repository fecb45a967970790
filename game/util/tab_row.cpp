/*
 * Lights one tab and darkens the rest in one pass; a `chosen` past the end leaves them all dark.
 */
#include "game/util/tab_row.hpp"

namespace game {

void LightTab(std::span<const TabMark> tabs, size_t chosen) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool lit = i == chosen;
        tabs[i].highlight->SetActive(lit);
        tabs[i].caption->color = lit ? kSelectedTabText : kTabText;
    }
}

}  // namespace game
