#pragma once
// A row of tabs of which one is lit: the options' tabs, the shop's tabs, the
// steering switch. What each tab shows is its owner's to switch.
#include <span>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"

namespace game {

// Captions are black on the lit highlight, white on the others.
inline constexpr engine::Color kSelectedTabText{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kTabText{1.0f, 1.0f, 1.0f, 1.0f};

// What marks a tab as the lit one.
struct TabMark {
    engine::GameObject* highlight = nullptr;
    engine::Text* caption = nullptr;
};

// Lights tab `chosen` of the row and darkens the others.
void LightTab(std::span<const TabMark> tabs, size_t chosen);

}  // namespace game
