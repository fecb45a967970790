/*
 * Adds the emulated phone outline to a UI batch, in screen pixels with y running up: a black ring
 * for the rounded corners, then a cutout if any inset is above zero, then a home bar if the bottom
 * one is.
 */
#include "engine/ui/device_mask.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kGlassEdge{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kHomeBar{1.0f, 1.0f, 1.0f, 0.75f};

// A cutout centred on one edge, reaching past it so only its inner end is rounded.
UiRect Cutout(Vec2 screen, const UiInsets& in, float shorter) {
    const float across = 0.36f * shorter;
    // Ties go to top or bottom over the sides, and to top over bottom. A 1000x2000 screen with a
    // top inset of 100 gives a depth of 70 and a rectangle from (320, 1930) to (680, 2070), half
    // of it off screen.
    if (std::max(in.top, in.bottom) >= std::max(in.left, in.right)) {
        const float depth = 0.7f * std::max(in.top, in.bottom);
        const float x = 0.5f * (screen.x - across);
        return in.top >= in.bottom ? UiRect{{x, screen.y - depth}, {x + across, screen.y + depth}}
                                   : UiRect{{x, -depth}, {x + across, depth}};
    }
    const float depth = 0.7f * std::max(in.left, in.right);
    const float y = 0.5f * (screen.y - across);
    return in.left >= in.right ? UiRect{{-depth, y}, {depth, y + across}}
                               : UiRect{{screen.x - depth, y}, {screen.x + depth, y + across}};
}

}  // namespace

void AddDeviceMask(UiBatch& batch, Vec2 screen, const UiInsets& in) {
    const float shorter = std::min(screen.x, screen.y);
    // The corners: a ring whose inner edge is the glass's rounded outline.
    const float radius = 0.06f * shorter;
    // With a shorter side of 1000 the inner radius is 60, the ring 64 and the outer radius 124.
    // The ring extends outwards from the screen edge, and its outer arc clears the screen's
    // corner, which is about 85 from the shared arc centre.
    const float ring = radius + 4.0f;
    batch.AddShape({Vec2{-ring}, screen + Vec2{ring}}, {.top = Color{0.0f},
                                                        .bottom = Color{0.0f},
                                                        .radius = radius + ring,
                                                        .border = ring,
                                                        .borderColor = kGlassEdge});
    if (std::max({in.left, in.top, in.right, in.bottom}) > 0.0f) {
        const UiRect cut = Cutout(screen, in, shorter);
        batch.AddShape(cut, {.top = kGlassEdge, .bottom = kGlassEdge, .radius = 0.5f * shorter});
    }
    // The home bar, in the bottom inset.
    if (in.bottom > 0.0f) {
        const float width = 0.3f * shorter;
        // An inset of 100 gives a bar 12 pixels high; below 50 the height stays at 6.
        const float height = std::clamp(0.12f * in.bottom, 6.0f, 14.0f);
        const Vec2 centre{0.5f * screen.x, 0.5f * in.bottom};
        batch.AddShape({centre - Vec2{width, height} * 0.5f, centre + Vec2{width, height} * 0.5f},
                       {.top = kHomeBar, .bottom = kHomeBar, .radius = 0.5f * height});
    }
}

}  // namespace engine
