/*
 * Tracks which pointers hold an element and turns that into a tint and a scale. BeginPress and
 * EndPress edit the list of holders, while RefreshLook and OnDisable drop leftover holders through
 * ReleaseAll.
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"

namespace engine {

bool Selectable::BeginPress(int pointerId) {
    if (!interactable || !isActiveAndEnabled()) return false;
    if (std::find(pressingPointers_.begin(), pressingPointers_.end(), pointerId) ==
        pressingPointers_.end()) {
        pressingPointers_.push_back(pointerId);
    }
    return true;
}

bool Selectable::EndPress(int pointerId) {
    return std::erase(pressingPointers_, pointerId) > 0;
}

void Selectable::ReleaseAll() {
    const size_t held = pressingPointers_.size();
    // Emptied before the callbacks, so isPressed() is already false inside OnPressReleased, which
    // runs once per dropped pointer.
    pressingPointers_.clear();
    for (size_t i = 0; i < held; ++i) OnPressReleased();
}

void Selectable::RefreshLook() {
    // Must precede the scale below, or an element disabled while held would stay at pressedScale
    // this frame.
    if (!interactable && isPressed()) ReleaseAll();
    const Color tint = !interactable ? disabledColor : isPressed() ? pressedColor : normalColor;
    if (Graphic* g = targetGraphic.get()) g->stateTint = tint;
    if (auto* rt = GetComponent<RectTransform>()) rt->lookScale = isPressed() ? pressedScale : 1.0f;
}

void Selectable::OnDisable() {
    ReleaseAll();
    if (Graphic* g = targetGraphic.get()) g->stateTint = normalColor;
    if (auto* rt = GetComponent<RectTransform>()) rt->lookScale = 1.0f;
}

}  // namespace engine
