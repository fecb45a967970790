/*
 * Keeps a number within two limits and mirrors it in the anchors of a fill and a handle. Code and
 * dragging both end in Set, which cleans, stores, updates the visuals and then notifies. The
 * limits are public fields that can change at any time, so value() cleans again on each read and
 * RefreshLook re-anchors on each call.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

namespace engine {

float Slider::Clean(float v) const {
    // The limits may be given in either order, but std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return Clean(value_);
}

void Slider::Set(float v, bool notify) {
    // The cleaned value, not the raw stored one: if maxValue drops from 10 to 5, a stored 8
    // already reads as 5, so setting 5 raises no event.
    const float before = value();
    value_ = Clean(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t)));
}

void Slider::UpdateVisuals() {
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = Vec2{0.0f};
        fill->anchorMax = Vec2{1.0f};
        // Moving one anchor leaves the rest stretched: at t = 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        if (reversed)
            fill->anchorMin[axis] = 1.0f - t;
        else
            fill->anchorMax[axis] = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = Vec2{0.0f};
        handle->anchorMax = Vec2{1.0f};
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.0f - t : t;
    }
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::RefreshLook() {
    Selectable::RefreshLook();
    UpdateVisuals();
}

void Slider::DragTo(const PointerEventData& e) {
    const UiRect& r = e.targetPixels;
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float length = vertical ? r.height() : r.width();
    // A track without length would divide by zero below.
    if (length <= 0.0f) return;
    float t = vertical ? (e.position.y - r.min.y) / length : (e.position.x - r.min.x) / length;
    if (reversed) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (BeginPress(e.pointerId)) DragTo(e);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (isPressed() && interactable) DragTo(e);
}

void Slider::OnPointerUp(const PointerEventData& e) {
    EndPress(e.pointerId);
}

}  // namespace engine
