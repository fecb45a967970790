/*
 * Refits the rectangle each time the component is enabled, by moving its anchors and zeroing its
 * own size and offset.
 */
#include "game/util/set_anchors.hpp"

#include "engine/ui/rect_transform.hpp"

namespace game {

void SetAnchors::OnEnable() {
    panelRectTransform = GetComponent<engine::RectTransform>();
    if (panelRectTransform) Change(*panelRectTransform);
}

void SetAnchors::Change(engine::RectTransform& myRect) const {
    myRect.sizeDelta = engine::Vec2{0.0f};
    myRect.anchoredPosition = engine::Vec2{0.0f};
    const engine::Vec2 centre{X, Y};
    const engine::Vec2 half{horizontalSize * 0.5f, verticalSize * 0.5f};
    // With the default fields the anchors run from 0.25 to 0.75 across and from 0 to 1 upwards.
    myRect.anchorMin = centre - half;
    myRect.anchorMax = centre + half;
}

}  // namespace game
