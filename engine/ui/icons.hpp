#pragma once
// The vector icons of the interface, drawn as distance-field cells from
// shapes made of circles, boxes, strokes and polygons, so they stay crisp at
// any size and take the image's colour.
#include <cstdint>

#include "engine/ui/sdf_atlas.hpp"

namespace engine {

enum class Icon : uint8_t {
    Coin,
    Star,
    NitroFlame,
    Brake,
    ArrowLeft,
    ArrowRight,
    Pause,
    Camera,
    Lock,
    Gear,
    Car,
    Cart,
    Gift,
    Play,
    Close,
    Check,
    Volume,
    Tilt,
};
inline constexpr int kIconCount = 18;

const char* IconName(Icon icon);

namespace ui {
// The icon's distance at a point of its square, -1..1 on both axes, y up;
// negative inside, in the square's half-widths.
float IconDistance(Icon icon, Vec2 p);
// The icon's cell: kIconCellPixels texels across its square, plus padding.
inline constexpr int kIconCellPixels = 64;
SdfCell IconCell(Icon icon);
}  // namespace ui

}  // namespace engine
