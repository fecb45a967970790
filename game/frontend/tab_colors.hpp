#pragma once
// Tab captions of the options and the shop: black on the lit highlight, white
// on the others.
#include "engine/core/math.hpp"

namespace game {

inline constexpr engine::Color kSelectedTabText{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kTabText{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace game
