#pragma once
// Pointers as the interface sees them: one event per finger or mouse button
// change, and the handler interface elements implement to receive them.
#include "engine/ui/ui_rect.hpp"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// What the platform feeds in: framebuffer pixels, origin at the top left.
struct UiPointerEvent {
    int pointerId = 0;  // a finger, or the mouse
    Vec2 position{0.0f};
    PointerPhase phase = PointerPhase::Down;
};

// What a handler receives. Positions are framebuffer pixels, y up.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    UiRect targetPixels;  // the receiving element's rectangle
    // The press ended without a release: its element was hidden or disabled.
    bool cancelled = false;
};

// Implemented by components that take pointers (buttons, sliders, hold
// buttons). A press goes to the nearest such component at or above the element
// under the pointer, and stays with it until the pointer is released.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    // False while the element ignores pointers (not interactable): its presses are dropped.
    virtual bool takesPointer() const { return true; }
    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    // The pointer moved while pressed on this element, wherever it is now.
    virtual void OnDrag(const PointerEventData& /*e*/) {}
    // The press ended: released anywhere, or cancelled.
    virtual void OnPointerUp(const PointerEventData& /*e*/) {}
    // Released over the same element it was pressed on; follows OnPointerUp.
    virtual void OnPointerClick(const PointerEventData& /*e*/) {}
};

}  // namespace engine
