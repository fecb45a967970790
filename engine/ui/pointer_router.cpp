/*
 * Keeps the current presses in presses_ and turns pointer phases into handler calls. Route finds
 * or starts a press, Dispatch delivers to its target's handlers, and EndPress removes it and sends
 * the up and, if due, the click. Handlers may change the interface, so the handler list and the
 * target's rectangle are looked up anew for each dispatch.
 */
#include "engine/ui/pointer_router.hpp"

#include "engine/ui/rect_transform.hpp"

namespace engine {

bool PointerRouter::TakesPointer(const GameObject& object) {
    for (PointerHandler* h : HandlersOf(object)) {
        if (h->takesPointer()) return true;
    }
    return false;
}

std::vector<PointerHandler*> PointerRouter::HandlersOf(const GameObject& object) {
    std::vector<PointerHandler*> found;
    for (const auto& c : object.components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled()) found.push_back(h);
    }
    return found;
}

GameObject* PointerRouter::TargetAt(Vec2 pixels) {
    const UiLayout::Element* hit = layout_().Hit(pixels);
    if (!hit) return nullptr;
    // The nearest object at or above the hit element that takes pointers.
    const GameObject& canvasObject = hit->canvas->gameObject();
    for (Transform* t = &hit->graphic->transform(); t; t = t->parent()) {
        // A handler that declines pointers still ends the search, so the press does not pass on to
        // a parent.
        if (!HandlersOf(t->gameObject()).empty()) return &t->gameObject();
        if (&t->gameObject() == &canvasObject) break;
    }
    return nullptr;
}

UiRect PointerRouter::PixelsOf(const GameObject& object, const UiLayout& layout) {
    // The element's own drawn rectangle, else that of its first drawn descendant.
    for (const UiLayout::Element& e : layout.elements()) {
        for (const Transform* t = &e.graphic->transform(); t; t = t->parent()) {
            if (&t->gameObject() == &object) return e.where.pixels();
        }
    }
    return {};
}

template <class Call>
void PointerRouter::Dispatch(const Press& press, Vec2 pixels, bool cancelled, Call&& call) {
    GameObject* target = press.target.get();
    if (!target) return;
    PointerEventData data{press.pointerId, pixels, press.pressPosition, {}, cancelled};
    data.targetPixels = PixelsOf(*target, layout_());
    // press is not read once handlers run, so a handler may change presses_ even when press refers
    // into it.
    for (PointerHandler* h : HandlersOf(*target)) call(*h, data);
}

void PointerRouter::EndPress(size_t index, Vec2 pixels, bool cancelled) {
    // Copied and erased before handlers run, so one that calls back into the router no longer
    // finds this press.
    const Press press = presses_[index];
    presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(index));
    Dispatch(press, pixels, cancelled,
             [](PointerHandler& h, const PointerEventData& d) { h.OnPointerUp(d); });
    if (cancelled) return;
    // Asked after OnPointerUp, so a layout changed by it counts. The null check matters when the
    // target is gone and the pointer is over nothing: two nulls would match.
    if (TargetAt(pixels) == press.target.get() && press.target) {
        Dispatch(press, pixels, false,
                 [](PointerHandler& h, const PointerEventData& d) { h.OnPointerClick(d); });
    }
}

void PointerRouter::Route(int pointerId, PointerPhase phase, Vec2 pixels) {
    // Must come before the search, since dropping presses shifts the indices.
    DropUnreachable();
    size_t index = 0;
    while (index < presses_.size() && presses_[index].pointerId != pointerId) ++index;
    const bool held = index < presses_.size();
    switch (phase) {
        case PointerPhase::Down: {
            // A press whose release never came is cancelled, not clicked.
            if (held) EndPress(index, pixels, true);
            GameObject* target = TargetAt(pixels);
            if (!target) return;
            presses_.push_back({pointerId, target, pixels});
            Dispatch(presses_.back(), pixels, false,
                     [](PointerHandler& h, const PointerEventData& d) { h.OnPointerDown(d); });
            return;
        }
        case PointerPhase::Move:
            if (held) {
                Dispatch(presses_[index], pixels, false,
                         [](PointerHandler& h, const PointerEventData& d) { h.OnDrag(d); });
            }
            return;
        case PointerPhase::Up:
            if (held) EndPress(index, pixels, false);
            return;
    }
}

void PointerRouter::DropUnreachable() {
    for (size_t i = 0; i < presses_.size();) {
        const GameObject* target = presses_[i].target.get();
        if (target && UiLayout::IsShown(*target) && TakesPointer(*target)) {
            ++i;
            continue;
        }
        // i stays put because EndPress erases this entry and the next moves into its place. No
        // current pointer position is known here, so the press position is passed.
        EndPress(i, presses_[i].pressPosition, true);
    }
}

// EndPress removes the front press before calling its handlers, so the list shrinks on each pass.
void PointerRouter::CancelAll() {
    while (!presses_.empty()) EndPress(0, presses_.front().pressPosition, true);
}

}  // namespace engine
