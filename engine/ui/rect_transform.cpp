#include "engine/ui/rect_transform.hpp"

namespace engine {

UiRect RectTransform::ComputeRect(const UiRect& parent) const {
    const Vec2 lo = parent.min + anchorMin * parent.size();
    const Vec2 hi = parent.min + anchorMax * parent.size();
    const Vec2 size = (hi - lo) + sizeDelta;
    // The anchored position is measured from the point between the anchors that the pivot names.
    const Vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
    const Vec2 min = pivotPoint - size * pivot;
    return {min, min + size};
}

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = Vec2{0.0f};
    anchorMax = Vec2{1.0f};
    pivot = Vec2{0.5f};
    sizeDelta = -(insetMin + insetMax);
    anchoredPosition = (insetMin - insetMax) * 0.5f;
}

void RectTransform::Pin(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

}  // namespace engine
