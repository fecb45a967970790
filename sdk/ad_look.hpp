#pragma once
// The stand-in networks' own look for their cards and banners: an advertising
// network draws in its colours, not in those of the game it runs in.
#include "engine/ui/ui_style.hpp"

namespace sdk {

inline constexpr engine::UiStyle kAdLook{
    .accent = {1.0f, 0.64f, 0.12f, 1.0f},
    .accentDeep = {0.96f, 0.38f, 0.06f, 1.0f},
    .panel = {0.05f, 0.07f, 0.12f, 0.82f},
    .panelEdge = {1.0f, 1.0f, 1.0f, 0.10f},
    .glass = {1.0f, 1.0f, 1.0f, 0.12f},
    .track = {1.0f, 1.0f, 1.0f, 0.16f},
    .text = {1.0f, 1.0f, 1.0f, 1.0f},
    .textDim = {0.70f, 0.74f, 0.82f, 1.0f},
    .ink = {0.09f, 0.06f, 0.03f, 1.0f},
    .shadow = {0.0f, 0.0f, 0.0f, 0.45f},
    .panelRadius = 28.0f,
    .buttonRadius = 22.0f,
};

}  // namespace sdk
