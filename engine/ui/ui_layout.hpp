#pragma once
// One pass over every shown canvas: rectangles from the anchors, the looks of
// buttons and sliders, and the drawn elements in drawing order (which, read
// backwards, is the order pointers meet them).
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Engine;

class UiLayout {
  public:
    struct Element {
        Graphic* graphic;
        UiDrawContext where;
        Canvas* canvas;  // the root canvas it belongs to
        // The look of the groups above it, applied to its drawing only.
        float alpha = 1.0f;
        Vec2 shiftPixels{0.0f};
    };

    // `safeArea` is the screen's edges that hold no interface (see RectTransform::fullBleed).
    void Build(const Engine& engine, Vec2 screenPixels, const UiInsets& safeArea = {});
    const std::vector<Element>& elements() const { return elements_; }
    // Root canvases in drawing order.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // The topmost element that catches pointers at a point (framebuffer pixels, y up).
    const Element* Hit(Vec2 pixels) const;

    // The canvas at the top of an object's hierarchy, or null outside any canvas.
    static Canvas* RootCanvasOf(const GameObject& object);
    // Whether an object is drawn: active, inside a shown root canvas, and not under a hidden one.
    static bool IsShown(const GameObject& object);

  private:
    // An element's rectangle, and the one it would have on a screen with no safe-area insets.
    struct Placement {
        UiRect rect;
        UiRect bleed;
    };
    struct GroupLook {
        float alpha = 1.0f;
        Vec2 shift{0.0f};  // layout units
    };
    void Visit(GameObject& object, const Placement& parent, const UiMapping& mapping, Canvas* root,
               const UiRect& safe, GroupLook look);
    std::vector<Element> elements_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
