#pragma once
// The game's look: bold condensed display type, dark translucent rounded panels
// and one warm accent colour. The scenes set it as the kit's style before
// building any screen, and use the colours directly where the kit does not.
#include "engine/ui/ui_style.hpp"

namespace game::UiTheme {

inline constexpr engine::Color kAccent{1.0f, 0.64f, 0.12f, 1.0f};
inline constexpr engine::Color kAccentDeep{0.96f, 0.38f, 0.06f, 1.0f};
inline constexpr engine::Color kPanel{0.05f, 0.07f, 0.12f, 0.82f};
inline constexpr engine::Color kPanelEdge{1.0f, 1.0f, 1.0f, 0.10f};
inline constexpr engine::Color kGlass{1.0f, 1.0f, 1.0f, 0.12f};
inline constexpr engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.16f};
inline constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kTextDim{0.70f, 0.74f, 0.82f, 1.0f};
inline constexpr engine::Color kInk{0.09f, 0.06f, 0.03f, 1.0f};  // text on the accent
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr float kPanelRadius = 28.0f;
inline constexpr float kButtonRadius = 22.0f;

inline constexpr engine::UiStyle kKitStyle{
    .accent = kAccent,
    .accentDeep = kAccentDeep,
    .panel = kPanel,
    .panelEdge = kPanelEdge,
    .glass = kGlass,
    .track = kTrack,
    .text = kText,
    .textDim = kTextDim,
    .ink = kInk,
    .shadow = kShadow,
    .panelRadius = kPanelRadius,
    .buttonRadius = kButtonRadius,
};

}  // namespace game::UiTheme
