#include "engine/ui/ui_layout.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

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
            if (!c->enabled()) return false;
            inCanvas = true;
        }
    }
    return inCanvas;
}

void UiLayout::Build(const Engine& engine, Vec2 screen) {
    elements_.clear();
    canvases_.clear();
    for (Canvas* c : Canvas::Enabled()) {
        if (&c->gameObject().engine() != &engine || c->isDestroyed()) continue;
        if (RootCanvasOf(c->gameObject()) == c) canvases_.push_back(c);
    }
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->sequence() < b->sequence();
    });
    for (Canvas* c : canvases_) {
        const float scale = c->ScaleFactorFor(screen);
        const UiRect full{Vec2{0.0f}, screen / scale};
        Visit(c->gameObject(), full, UiMapping{Vec2{scale}, Vec2{0.0f}}, c);
    }
}

void UiLayout::Visit(GameObject& object, const UiRect& parent, const UiMapping& parentMapping,
                     Canvas* root) {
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
    // The root canvas always fills the screen.
    const UiRect rect = rt && !isRoot ? rt->ComputeRect(parent) : parent;
    UiMapping mapping = parentMapping;
    const Vec3& local = object.transform().localScale();
    const Vec2 scale = Vec2{local.x, local.y} * (rt ? rt->lookScale : 1.0f);
    if (scale != Vec2{1.0f}) {
        const Vec2 pivot = rect.min + rect.size() * (rt ? rt->pivot : Vec2{0.5f});
        mapping = parentMapping.ScaledAbout(pivot, scale);
    }
    if (rt) rt->lastRect_ = rect;
    for (const auto& component : object.components()) {
        if (component->isDestroyed() || !component->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(component.get())) {
            elements_.push_back({g, {rect, mapping}, root});
        }
    }
    for (Transform* child : object.transform().children()) {
        Visit(child->gameObject(), rect, mapping, root);
    }
}

const UiLayout::Element* UiLayout::Hit(Vec2 pixels) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (it->graphic->raycastTarget && it->where.pixels().Contains(pixels)) return &*it;
    }
    return nullptr;
}

}  // namespace engine
