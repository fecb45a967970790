/*
 * Packs the active children from the left edge each LateUpdate, so showing or hiding one closes or
 * opens its place without any call.
 */
#include "game/util/row_of_active.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void RowOfActive::LateUpdate() {
    float x = 0.0f;
    for (engine::Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
        if (!rect || !child->gameObject().activeSelf()) continue;
        rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
        rect->pivot = {0.0f, 0.5f};
        rect->anchoredPosition = {x, 0.0f};
        // With a gap of 16, widths 100 and 50 put the next two children at 116 and 182.
        x += rect->sizeDelta.x + gap;
    }
}

}  // namespace game
