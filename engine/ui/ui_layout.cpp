/*
 * Walks each enabled root canvas depth first, turns anchors into rectangles and records the
 * graphics in drawing order. Build empties and refills both lists, while Visit hands the
 * rectangle, mapping and group look down by value or const reference, so one sibling cannot affect
 * the next. Hit reads whatever the last Build left, and the recorded raw pointers hold only while
 * those objects live.
 */
#include "engine/ui/ui_layout.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

// Keeps overwriting the result on the way up, so the topmost canvas wins. Disabled canvases count
// as well.
Canvas* UiLayout::RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    }
    return root;
}

bool UiLayout::IsShown(const GameObject& object) {
    if (object.isDestroyed() || !object.activeInHierarchy()) return false;
    bool inCanvas = false;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            // One disabled canvas anywhere above hides the object, matching the early return in
            // Visit.
            if (!c->enabled()) return false;
            inCanvas = true;
        }
    }
    return inCanvas;
}

void UiLayout::Build(const Engine& engine, Vec2 screen, const UiInsets& safeArea) {
    elements_.clear();
    canvases_.clear();
    for (Canvas* c : Canvas::Enabled()) {
        if (&c->gameObject().engine() != &engine || c->isDestroyed()) continue;
        // Nested canvases are reached through their root's Visit; listing them here would draw
        // their contents twice.
        if (RootCanvasOf(c->gameObject()) == c) canvases_.push_back(c);
    }
    // std::sort is not stable, so equal sort orders are settled by sequence to keep the drawing
    // order the same from frame to frame.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->sequence() < b->sequence();
    });
    for (Canvas* c : canvases_) {
        const float scale = c->ScaleFactorFor(screen);
        // Layout units are pixels over the scale: at a scale of 2, a 3840 x 2160 screen is 1920 x
        // 1080 units and a 60 pixel inset is 30.
        const UiRect full{Vec2{0.0f}, screen / scale};
        const UiRect safe = Inset(full, {safeArea.left / scale, safeArea.top / scale,
                                         safeArea.right / scale, safeArea.bottom / scale});
        Visit(c->gameObject(), {full, full}, UiMapping{Vec2{scale}, Vec2{0.0f}}, c, safe, {});
    }
}

void UiLayout::Visit(GameObject& object, const Placement& parent, const UiMapping& parentMapping,
                     Canvas* root, const UiRect& safe, GroupLook look) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    const bool isRoot = &object == &root->gameObject();
    if (!isRoot) {
        if (Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    }
    // Looks first: a pressed button's squish applies to this very frame.
    for (const auto& component : object.components()) {
        if (component->isDestroyed() || !component->enabled()) continue;
        if (auto* s = dynamic_cast<Selectable*>(component.get())) s->RefreshLook();
    }
    auto* rt = object.GetComponent<RectTransform>();
    // The root canvas always fills the screen; its children start from the safe area.
    Placement placed = parent;
    if (rt && !isRoot) {
        // Both rectangles are carried down so that a full-bleed element deep in the tree can still
        // switch to the one without insets. From there on the two are equal for its children.
        placed.bleed = rt->ComputeRect(parent.bleed);
        placed.rect = rt->fullBleed ? placed.bleed : rt->ComputeRect(parent.rect);
    }
    const UiRect& rect = placed.rect;
    UiMapping mapping = parentMapping;
    const Vec3& local = object.transform().localScale();
    const Vec2 scale = Vec2{local.x, local.y} * (rt ? rt->lookScale : 1.0f);
    if (scale != Vec2{1.0f}) {
        const Vec2 pivot = rect.min + rect.size() * (rt ? rt->pivot : Vec2{0.5f});
        // Scaling about the pivot keeps that point fixed. With a mapping scale of 2, no offset, a
        // pivot at 100 and a squish of 0.9, the new scale is 1.8 and the offset 20, so 100 still
        // lands on pixel 200.
        mapping = parentMapping.ScaledAbout(pivot, scale);
    }
    if (rt) rt->lastRect_ = rect;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Nested groups combine: two at alpha 0.5 give 0.25, and their shifts add up.
        look.alpha *= group->alpha;
        look.shift += group->shift;
    }
    // A full-bleed element stays put while its groups slide, so a backdrop keeps covering the
    // screen. Its children start again from no shift.
    if (rt && rt->fullBleed) look.shift = Vec2{0.0f};
    const Vec2 shiftPixels = look.shift * mapping.scale;
    for (const auto& component : object.components()) {
        if (component->isDestroyed() || !component->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(component.get())) {
            elements_.push_back({g, {rect, mapping}, root, look.alpha, shiftPixels});
        }
    }
    // Only the root swaps in the safe area; deeper elements pass on their own rectangle.
    const Placement inside = isRoot ? Placement{safe, placed.bleed} : placed;
    for (Transform* child : object.transform().children()) {
        Visit(child->gameObject(), inside, mapping, root, safe, look);
    }
}

const UiLayout::Element* UiLayout::Hit(Vec2 pixels) const {
    // Later elements are drawn on top, hence the backward search. Group alpha and shift play no
    // part, and the returned pointer is good only until the next Build.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (it->graphic->raycastTarget && it->where.pixels().Contains(pixels)) return &*it;
    }
    return nullptr;
}

}  // namespace engine
