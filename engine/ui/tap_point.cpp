/*
 * Finds an element's centre on screen and accepts it only if the interface's own hit test leads
 * back to that element.
 */
#include "engine/ui/tap_point.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

std::optional<Vec2> TapPoint(UiSystem& ui, const Selectable& element) {
    const GameObject& o = element.gameObject();
    if (!element.interactable || !UiLayout::IsShown(o)) return std::nullopt;
    const Canvas* canvas = UiLayout::RootCanvasOf(o);
    const RectTransform* rect = o.GetComponent<RectTransform>();
    // Must come before rect() is read, which holds the result of the last layout.
    ui.Layout();
    const Vec2 centre = rect->rect().center() * canvas->ScaleFactorFor(ui.screenSize());
    const Vec2 point{centre.x, ui.screenSize().y - centre.y};
    const GameObject* hit = ui.PointerTargetAt(point);
    // A hit on a child, such as a button's label, counts as well.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &o) return point;
    }
    return std::nullopt;
}

}  // namespace engine
