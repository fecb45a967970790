/*
 * Turns pointer events into press, release and click callbacks. A release that was not cancelled
 * arms its pointer, and only a click from that pointer gets through.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::OnPointerDown(const PointerEventData& e) {
    if (BeginPress(e.pointerId)) onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& e) {
    armedPointer_ = -1;
    if (!EndPress(e.pointerId)) return;
    if (!e.cancelled) armedPointer_ = e.pointerId;
    onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData& e) {
    if (armedPointer_ != e.pointerId || !interactable || !isActiveAndEnabled()) return;
    // Disarmed before the listeners run, so one release gives at most one click.
    armedPointer_ = -1;
    if (clickSound)
        clickSound();
    else if (defaultClickSound)
        defaultClickSound();
    onClick.Invoke();
}

}  // namespace engine
