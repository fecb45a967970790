#pragma once
// The rectangle of an interface element inside its parent: anchors in the
// parent's normalised space (0,0 bottom left, 1,1 top right), a pivot in the
// element's own normalised space, the pivot's offset from the anchors, and the
// size beyond the anchors' span. Differing anchors stretch the rectangle.
#include "engine/core/component.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};
    // A root canvas lays its elements out in the screen's safe area, clear of
    // cutouts, rounded corners and the home bar. A full-bleed element is laid
    // out as if the screen had no such insets, so backdrops and dims reach its
    // edges; its children follow it, so nothing a player reads or presses
    // belongs under one.
    bool fullBleed = false;

    // The rectangle inside a parent rectangle, both in the same space.
    UiRect ComputeRect(const UiRect& parent) const;

    // Anchors at the parent's corners, no offsets: the element fills its parent.
    void Stretch(Vec2 insetMin = Vec2{0.0f}, Vec2 insetMax = Vec2{0.0f});
    // Fixed size, pinned at one normalised point of the parent, pivot there too.
    void Pin(Vec2 anchor, Vec2 size, Vec2 position = Vec2{0.0f});

    // The rectangle of the last layout, in the canvas's layout space; zero until laid out.
    const UiRect& rect() const { return lastRect_; }

    // Set by the toolkit: extra scale about the pivot (a button's pressed squish).
    float lookScale = 1.0f;

  private:
    friend class UiLayout;
    UiRect lastRect_;
};

}  // namespace engine
