#pragma once
// Whether a finger could tap an element now, and where: what a back key
// pressing the arrow on screen, or a scripted player, must know before it
// acts as a tap would.
#include <optional>

#include "engine/core/math.hpp"

namespace engine {

class Selectable;
class UiSystem;

// The element's centre in top-left screen pixels (as pointers are submitted),
// or nothing when a tap there would not reach it: the element is hidden or not
// interactable, or something drawn over its centre (an overlay, another
// panel) takes the tap.
std::optional<Vec2> TapPoint(UiSystem& ui, const Selectable& element);

}  // namespace engine
