/*
 * Compares the profile's setting with mirrored_ each frame and flips only when they differ, so the
 * rectangles are rewritten once per change.
 */
#include "game/util/handed_layout.hpp"

#include "game/util/accessibility.hpp"

namespace game {

namespace {

void Mirror(engine::RectTransform& r) {
    const float min = r.anchorMin.x;
    // The two anchors trade sides, which keeps min at or below max: 0.1 to 0.3 becomes 0.7 to 0.9.
    r.anchorMin.x = 1.0f - r.anchorMax.x;
    r.anchorMax.x = 1.0f - min;
    r.pivot.x = 1.0f - r.pivot.x;
    r.anchoredPosition.x = -r.anchoredPosition.x;
}

// Trades the placement only; each element keeps its identity and whatever it does when pressed.
void SwapPlaces(engine::RectTransform& a, engine::RectTransform& b) {
    std::swap(a.anchorMin, b.anchorMin);
    std::swap(a.anchorMax, b.anchorMax);
    std::swap(a.pivot, b.pivot);
    std::swap(a.anchoredPosition, b.anchoredPosition);
    std::swap(a.sizeDelta, b.sizeDelta);
}

}  // namespace

void HandedLayout::Update() {
    if (Accessibility::LeftHanded() != mirrored_) Flip();
}

// Mirroring and swapping each undo themselves, so one flip serves both ways.
void HandedLayout::Flip() {
    for (engine::RectTransform* r : mirrored) Mirror(*r);
    for (auto& [a, b] : keptInOrder) SwapPlaces(*a, *b);
    mirrored_ = !mirrored_;
}

}  // namespace game
