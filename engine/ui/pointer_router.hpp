#pragma once
// Routes pointer events to interface elements. Each pointer is independent, so
// two fingers hold two buttons at once. A press belongs to the element it
// started on until the pointer is released; an element that is hidden or
// disabled while pressed gets its press cancelled.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/ui_layout.hpp"

namespace engine {

class PointerRouter {
  public:
    // `layout` is called for a fresh layout whenever a handler may have changed the interface.
    explicit PointerRouter(std::function<const UiLayout&()> layout) : layout_(std::move(layout)) {}

    // `pixels` in framebuffer pixels, y up.
    void Route(int pointerId, PointerPhase phase, Vec2 pixels);
    // Cancels presses whose element is no longer shown or no longer takes pointers.
    void DropUnreachable();
    void CancelAll();
    // The object a press at this point would go to, or null.
    GameObject* TargetAt(Vec2 pixels);
    int pressCount() const { return static_cast<int>(presses_.size()); }

  private:
    struct Press {
        int pointerId;
        Ref<GameObject> target;
        Vec2 pressPosition;
    };
    static std::vector<PointerHandler*> HandlersOf(const GameObject& object);
    static bool TakesPointer(const GameObject& object);
    template <class Call>
    void Dispatch(const Press& press, Vec2 pixels, bool cancelled, Call&& call);
    static UiRect PixelsOf(const GameObject& object, const UiLayout& layout);
    void EndPress(size_t index, Vec2 pixels, bool cancelled);

    std::function<const UiLayout&()> layout_;
    std::vector<Press> presses_;
};

}  // namespace engine
